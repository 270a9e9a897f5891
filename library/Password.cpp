// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Password.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <array>
#include <optional>

namespace library {

namespace {

constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
const QLatin1StringView Scheme("pbkdf2-sha256");

// PBKDF2-HMAC-SHA256 of the UTF-8 bytes; empty if libcrypto fails, which matches no stored hash.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray bytes = password.toUtf8();
    QByteArray key(HashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(bytes.constData(), int(bytes.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), HashBytes,
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        return QByteArray();
    return key;
}

// A stored hash, read.
struct StoredHash
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// The stored hash, or nothing with the French reason in problem.
std::optional<StoredHash> readStored(const QString &stored, QString *problem)
{
    const QString whatToDo = QStringLiteral(" Aucun mot de passe n'est accepté : effacez le mot de passe des "
                                            "réglages de Tracelia pour revenir au mot de passe d'origine.");
    const QStringList parts = stored.split(u'$');
    bool ok = parts.size() == 4 && parts[0] == Scheme;
    const qlonglong iterations = ok ? parts[1].toLongLong(&ok) : 0;
    const auto salt =
        QByteArray::fromBase64Encoding(parts.value(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash =
        QByteArray::fromBase64Encoding(parts.value(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!ok || !salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != HashBytes) {
        *problem = QStringLiteral("Le mot de passe enregistré dans les réglages de Tracelia est illisible.") +
                   whatToDo;
        return std::nullopt;
    }
    if (iterations < MinPasswordIterations || iterations > MaxPasswordIterations) {
        const QLocale locale;
        *problem = QStringLiteral("Le mot de passe enregistré dans les réglages de Tracelia est refusé : il "
                                  "demande %1 itérations de calcul, hors des limites de %2 à %3.")
                       .arg(locale.toString(iterations), locale.toString(MinPasswordIterations),
                            locale.toString(MaxPasswordIterations)) +
                   whatToDo;
        return std::nullopt;
    }
    return StoredHash{int(iterations), salt.decoded, hash.decoded};
}

} // namespace

QString defaultPassword()
{
    return QStringLiteral("tobrel");
}

QString hashPassword(const QString &password, int iterations)
{
    std::array<quint32, SaltBytes / 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char *>(words.data()), SaltBytes);
    return Scheme + u'$' + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$' +
           QString::fromLatin1(derive(password, salt, iterations).toBase64());
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

bool passwordMatches(const QString &candidate, const QString &stored)
{
    if (stored.isEmpty()) {
        // Equal-length digests, so neither the length nor the first
        // difference of the default shows in the time taken.
        const auto digest = [](const QString &text) {
            return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
        };
        return constantTimeEqual(digest(candidate), digest(defaultPassword()));
    }
    QString problem;
    const std::optional<StoredHash> hash = readStored(stored, &problem);
    if (!hash)
        return false;
    return constantTimeEqual(derive(candidate, hash->salt, hash->iterations), hash->hash);
}

QString storedPasswordProblem(const QString &stored)
{
    QString problem;
    if (!stored.isEmpty())
        readStored(stored, &problem);
    return problem;
}

QString storedPasswordProblem(const core::Settings &settings)
{
    return storedPasswordProblem(settings.text(core::Setting::PasswordHash));
}

bool checkPassword(const core::Settings &settings, const QString &candidate)
{
    return passwordMatches(candidate, settings.text(core::Setting::PasswordHash));
}

void storePassword(core::Settings &settings, const QString &password)
{
    settings.setText(core::Setting::PasswordHash, hashPassword(password));
}

} // namespace library
