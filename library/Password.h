#pragma once

#include "core/Settings.h"

#include <QByteArray>
#include <QString>

// The library password. The settings keep only a salted PBKDF2 hash of it,
// "pbkdf2-sha256$iterations$salt$hash" (salt and hash in base 64); while none
// is stored the password is the built-in default.
namespace library {

QString defaultPassword(); // "tobrel"
constexpr int PasswordIterations = 310000;

// A new salted hash of the password (random salt).
QString hashPassword(const QString &password, int iterations = PasswordIterations);

// Whether the candidate is the password the stored text describes; an empty
// stored text stands for the default password. A stored text that cannot be
// read accepts nothing. Comparisons take the same time whatever the bytes.
bool passwordMatches(const QString &candidate, const QString &stored);

bool checkPassword(const core::Settings &settings, const QString &candidate);
void storePassword(core::Settings &settings, const QString &password);

// True when a and b are equal, looking at every byte whatever the differences.
bool constantTimeEqual(const QByteArray &a, const QByteArray &b);

} // namespace library
