#pragma once

#include <QString>

namespace profile {

// The help message of "Aide ?": its sixteen lines joined by sautLigne, line 13
// ending with the contact address.
QString texteAide(const QString &contact, const QString &sautLigne);

// The free-software notice of "Licence", ending with the contact address.
QString noticeLicence(const QString &contact, const QString &sautLigne);

} // namespace profile
