#include "library/Password.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <array>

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
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != Scheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > 10'000'000)
        return false;
    const auto salt =
        QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash =
        QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != HashBytes)
        return false;
    return constantTimeEqual(derive(candidate, salt.decoded, iterations), hash.decoded);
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
