// SPDX-License-Identifier: GPL-3.0-or-later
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
// A stored hash outside these counts is refused unchecked: fewer would be too
// quick to guess, more would hold the program for minutes at each check.
constexpr int MinPasswordIterations = 100'000;
constexpr int MaxPasswordIterations = 2'000'000;

// A new salted hash of the password (random salt); empty when no hash can be
// computed (passwordHashingProblem).
QString hashPassword(const QString &password, int iterations = PasswordIterations);

// Whether the candidate is the password the stored text describes; an empty
// stored text stands for the default password. A stored text that cannot be
// read, or whose count of iterations is out of bounds, accepts nothing and
// costs nothing. Comparisons take the same time whatever the bytes.
bool passwordMatches(const QString &candidate, const QString &stored);

// Why the stored text accepts no password at all, in French for the user
// (what is wrong, and what to do); empty when a password can be checked.
// The default password is checked without libcrypto; a stored hash needs it.
QString storedPasswordProblem(const QString &stored);

bool checkPassword(const core::Settings &settings, const QString &candidate);
QString storedPasswordProblem(const core::Settings &settings);
// False, storing nothing, when no hash can be computed.
bool storePassword(core::Settings &settings, const QString &password);

// The hash is computed by libcrypto, opened the first time it is needed: why it
// cannot be, in French for the user, or empty.
QString passwordHashingProblem();
// The file libcrypto is opened from (tests: one that is not there); empty: the usual one.
void usePasswordHashingFile(const QString &file);

// True when a and b are equal, looking at every byte whatever the differences.
bool constantTimeEqual(const QByteArray &a, const QByteArray &b);

} // namespace library
