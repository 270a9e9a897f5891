#pragma once

#include <QString>

namespace route {

// The help message of "Aide ?": its sixteen lines, line 13 ending with the
// contact address.
QString helpText(const QString &contact);

// The free-software notice of "Licence", ending with the contact address.
QString licenceNotice(const QString &contact);

} // namespace route
