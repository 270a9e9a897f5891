// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Password.h"

#include <QCryptographicHash>
#include <QLibrary>
#include <QLocale>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <array>
#include <optional>

namespace library {

namespace {

// Must stay a multiple of 4, since hashPassword fills the salt as whole 32-bit words: 16 bytes are
// 4 words.
constexpr int SaltBytes = 16;
// The length of one SHA-256 output. readStored refuses a hash of any other length, so a new value
// here would make the passwords already stored unreadable.
constexpr int HashBytes = 32;
const QLatin1StringView Scheme("pbkdf2-sha256");

// libcrypto's two functions, from the library opened the first time a hash is
// computed, then kept open: linked, it was loaded and relocated at every start
// of the program, for a password that few starts ask for.
struct Crypto
{
    // Set before the load is attempted, so that a library that failed to open is not looked for
    // again at each check; only usePasswordHashingFile clears it.
    bool tried = false;
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
};

// Returned by reference because usePasswordHashingFile assigns through it, while cryptoFile only
// reads it.
QString &cryptoFileGiven()
{
    static QString file;
    return file;
}

QString cryptoFile()
{
    const QString &given = cryptoFileGiven();
    return given.isEmpty() ? QStringLiteral("libcrypto.so." TRACELIA_CRYPTO_VERSION) : given;
}

Crypto &crypto()
{
    static Crypto functions;
    if (!functions.tried) {
        functions.tried = true;
        // Not unloaded when the QLibrary goes: the functions stay valid.
        QLibrary file(cryptoFile());
        if (file.load()) {
            // resolve() gives null for a symbol the library lacks, so a file that loads may still
            // be unusable; cryptoOpened therefore tests both pointers.
            functions.pbkdf2 =
                reinterpret_cast<decltype(&PKCS5_PBKDF2_HMAC)>(file.resolve("PKCS5_PBKDF2_HMAC"));
            functions.sha256 = reinterpret_cast<decltype(&EVP_sha256)>(file.resolve("EVP_sha256"));
        }
    }
    return functions;
}

bool cryptoOpened()
{
    const Crypto &functions = crypto();
    return functions.pbkdf2 && functions.sha256;
}

// PBKDF2-HMAC-SHA256 of the UTF-8 bytes; empty if libcrypto fails, which matches no stored hash.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    if (!cryptoOpened())
        return QByteArray();
    const Crypto &functions = crypto();
    const QByteArray bytes = password.toUtf8();
    // Left uninitialized because the derivation writes all 32 bytes; when it fails, the buffer is
    // dropped and an empty array goes back instead.
    QByteArray key(HashBytes, Qt::Uninitialized);
    if (functions.pbkdf2(bytes.constData(), int(bytes.size()),
                         reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                         iterations, functions.sha256(), HashBytes,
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
    // The && order matters: parts[0] is read only once there are four parts, and parts[1] below
    // only when ok still holds.
    bool ok = parts.size() == 4 && parts[0] == Scheme;
    // Read as 64 bits so that a count too large for int is still a number: 3000000000 gets the
    // message about the limits, not the one about unreadable text.
    const qlonglong iterations = ok ? parts[1].toLongLong(&ok) : 0;
    // value() gives an empty string for a part that is not there, so a short text gets through the
    // decoding and is refused by the test below. A character outside base 64 makes the result
    // false instead of being skipped.
    const auto salt =
        QByteArray::fromBase64Encoding(parts.value(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash =
        QByteArray::fromBase64Encoding(parts.value(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!ok || !salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != HashBytes) {
        *problem = QStringLiteral("Le mot de passe enregistré dans les réglages de Tracelia est illisible.") +
                   whatToDo;
        return std::nullopt;
    }
    // Checked before any derivation, so a huge count costs no computing time; it also makes the
    // narrowing to int in the return lossless.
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
    const QByteArray key = derive(password, salt, iterations);
    if (key.isEmpty())
        return QString();
    // readStored splits on '$', which neither base 64 nor the scheme contains, so four parts
    // always come back. The 16-byte salt takes 24 characters and the 32-byte hash 44; with 310000
    // iterations the whole text has 90.
    return Scheme + u'$' + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$' +
           QString::fromLatin1(key.toBase64());
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    // Only the lengths can end the comparison early. The empty key of a failed derivation stops
    // here, as a stored hash has 32 bytes.
    if (a.size() != b.size())
        return false;
    // Gathers the differing bits of every pair: 0x41 against 0x43 leaves 0x02, and later equal
    // pairs cannot clear it.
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
    // The salt and count come from the stored text, not from the current constants, so hashes made
    // with another permitted count still match.
    return constantTimeEqual(derive(candidate, hash->salt, hash->iterations), hash->hash);
}

QString storedPasswordProblem(const QString &stored)
{
    QString problem;
    // readStored fills problem only when it fails. A readable hash leaves libcrypto as the one
    // remaining obstacle; an empty stored text skips both checks and returns the empty problem.
    if (!stored.isEmpty() && readStored(stored, &problem))
        return passwordHashingProblem();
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

bool storePassword(core::Settings &settings, const QString &password)
{
    const QString hash = hashPassword(password);
    // Tested before setText, so a failed hash leaves the former password in place; an empty text
    // stored here would bring back the default password.
    if (hash.isEmpty())
        return false;
    settings.setText(core::Setting::PasswordHash, hash);
    return true;
}

QString passwordHashingProblem()
{
    if (cryptoOpened())
        return QString();
    return QStringLiteral("La bibliothèque de chiffrement %1 est introuvable : aucun mot de passe "
                          "enregistré ne peut être vérifié. Réinstallez Tracelia avec ses dépendances.")
        .arg(cryptoFile());
}

void usePasswordHashingFile(const QString &file)
{
    cryptoFileGiven() = file;
    // Clears the pointers and the tried flag together, so the next use loads from the file just
    // given.
    crypto() = Crypto();
}

} // namespace library
