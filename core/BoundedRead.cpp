// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoundedRead.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// Owns one file descriptor and closes it on every return from readRegularFile(), refusals
// included. It cannot be copied, since two owners would close the same descriptor twice.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// systemError stays 0 when the refusal comes from a check made here and not from a failed system
// call.
FileRead refused(FileRead::Problem problem, int systemError = 0)
{
    FileRead read;
    read.problem = problem;
    read.systemError = systemError;
    return read;
}

// What the messages say of a system error, where the user can act on it.
QString systemCause(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EIO:
        return QStringLiteral("erreur du disque");
    case ELOOP:
        return QStringLiteral("trop de liens symboliques");
    default:
        return QString();
    }
}

} // namespace

FileRead readRegularFile(const QString &path, qint64 limit)
{
    using Problem = FileRead::Problem;
    if (path.isEmpty())
        return refused(Problem::Missing);
    // The upper bound leaves room for limit + 1 in a qsizetype. A negative limit counts as 0,
    // which lets only an empty file through.
    limit = std::clamp<qint64>(limit, 0, std::numeric_limits<qsizetype>::max() - 1);

    const QByteArray native = QFile::encodeName(path);
    // O_CLOEXEC keeps the descriptor from programs started meanwhile; O_NOCTTY keeps a terminal
    // opened by this path from becoming the controlling one.
    const Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const int error = errno;
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either.
        if (error == ENOENT || error == ENOTDIR)
            return refused(Problem::Missing, error);
        if (error == ENXIO) // a socket
            return refused(Problem::NotRegularFile, error);
        return refused(Problem::Unreadable, error);
    }
    struct stat info = {};
    if (::fstat(file.get(), &info) != 0)
        return refused(Problem::Unreadable, errno);
    if (!S_ISREG(info.st_mode))
        return refused(Problem::NotRegularFile);
    // Spares reading a file already known to be too big; the test after the loop catches one that
    // grew since.
    if (info.st_size > limit)
        return refused(Problem::TooBig);

    // The announced size is only where the buffer starts: a file that grows
    // while it is read still stops at limit + 1 bytes.
    const qint64 wanted = limit + 1;
    FileRead read;
    // The extra byte lets the end be seen without growing the buffer: a 10-byte file gets 11
    // bytes, the first read fills 10 and the next returns 0.
    read.bytes.resize(qsizetype(std::min<qint64>(qint64(info.st_size) + 1, wanted)));
    qint64 total = 0;
    while (total < wanted) {
        // A full buffer must grow before the next read: asking for 0 bytes would return 0 and pass
        // for the end of the file. It doubles, from at least 64 KiB, up to wanted.
        if (total == read.bytes.size())
            read.bytes.resize(qsizetype(std::min<qint64>(wanted, std::max<qint64>(2 * total, 64 * 1024))));
        const ssize_t count =
            ::read(file.get(), read.bytes.data() + total, size_t(read.bytes.size() - total));
        if (count < 0) {
            // A signal interrupted the read before any byte came: nothing is lost, so it is tried
            // again.
            if (errno == EINTR)
                continue;
            return refused(Problem::Unreadable, errno);
        }
        if (count == 0)
            break;
        total += count;
    }
    // Having got the byte past the limit proves the file too big; a file of exactly limit bytes
    // passes.
    if (total > limit)
        return refused(Problem::TooBig);
    read.bytes.resize(qsizetype(total));
    return read;
}

QString shownFileName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

QString sizeText(qint64 bytes)
{
    const QLocale locale;
    constexpr qint64 kilo = 1024;
    // A bigger unit is used only when it divides exactly, so no limit is shown rounded: 4194304 is
    // 4 Mo, while 1536 stays in octets.
    if (bytes >= kilo * kilo && bytes % (kilo * kilo) == 0)
        return QStringLiteral("%1 Mo").arg(locale.toString(bytes / (kilo * kilo)));
    if (bytes >= kilo && bytes % kilo == 0)
        return QStringLiteral("%1 Ko").arg(locale.toString(bytes / kilo));
    return QStringLiteral("%1 octets").arg(locale.toString(bytes));
}

QString readProblemText(const QString &path, const FileRead &read, qint64 limit)
{
    using Problem = FileRead::Problem;
    // Tested before the problem, because readRegularFile() reports an empty path as Missing and
    // that sentence would name nothing.
    if (path.isEmpty())
        return QStringLiteral("Aucun nom de fichier n'a été donné.");
    const QString name = shownFileName(path);
    switch (read.problem) {
    case Problem::Missing:
        return QStringLiteral("Le fichier %1 est introuvable.").arg(name);
    case Problem::NotRegularFile:
        return QStringLiteral("%1 n'est pas un fichier ordinaire (c'est un dossier, un périphérique ou un "
                              "tube) : il n'est pas lu.")
            .arg(name);
    case Problem::TooBig:
        // Giving both values to one arg() call replaces them in a single pass, so a "%2" inside
        // the file name is left as it is.
        return QStringLiteral("Le fichier %1 est trop gros (plus de %2) : il n'est pas lu.")
            .arg(name, sizeText(limit));
    case Problem::Unreadable: {
        const QString cause = systemCause(read.systemError);
        // Without a known cause the sentence drops its parenthesis.
        return cause.isEmpty() ? QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(name)
                               : QStringLiteral("Le fichier %1 n'a pas pu être lu (%2).").arg(name, cause);
    }
    case Problem::None:
        break;
    }
    // A successful read has no sentence: the text is empty.
    return QString();
}

} // namespace core
