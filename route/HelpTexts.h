#pragma once

#include <QString>

namespace route {

// The help message of "Aide ?": its sixteen lines joined by lineFeed, line 13
// ending with the contact address.
QString helpText(const QString &contact, const QString &lineFeed);

// The free-software notice of "Licence", ending with the contact address.
QString licenceNotice(const QString &contact, const QString &lineFeed);

} // namespace route
