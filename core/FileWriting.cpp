// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileWriting.h"

#include "core/BoundedRead.h"

#include <QFile>

#include <QFileInfo>
#include <QRandomGenerator>
#include <optional>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// Replaces a file by filling a new one beside it and renaming that over the old name.
// writeWholeFile() first settles which file a link stands for and whether the old file may be
// replaced, and only then creates anything. Creating, writing, syncing and renaming go through
// WriteSystemCalls, which a caller can substitute; the other calls go straight to the system.
// Failures come back as a WriteProblem, mostly derived here from errno, and writeProblemText()
// turns that into a sentence for the user.
WriteProblem problemOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // past the process's file size limit: a full disk as far as this file goes
        return WriteProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteProblem::FolderRefusesNewFiles;
    case ENOENT:
    case ENOTDIR:
        return WriteProblem::NoFolder;
    default:
        return WriteProblem::Failed;
    }
}

// The file a path stands for once its links are followed (a dangling link:
// the file it would name).
QString linkTarget(const QString &path)
{
    QString target = path;
    // The bound ends the walk when links lead round in a circle.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

// The name stays in the target's folder, hence normally on the same file system, which rename()
// needs. A target "a.txt" gives something like "a.txt.k3ZbQ9". Uniqueness is not promised here:
// createNew() refuses a name already taken.
QByteArray besideName(const QString &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(".");
    for (int i = 0; i < 6; ++i)
        suffix += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return QFile::encodeName(target) + suffix;
}

} // namespace

int WriteSystemCalls::createNew(const QByteArray &path, unsigned mode)
{
    // O_EXCL makes a taken name fail with EEXIST instead of opening the file there, and the retry
    // loop in writeWholeFile() relies on that. O_CLOEXEC keeps the descriptor from programs
    // started in the meantime.
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
}

qint64 WriteSystemCalls::write(int fd, const char *data, qint64 size)
{
    // The system may take fewer bytes than offered; writeAll() sends the rest.
    return ::write(fd, data, size_t(size));
}

int WriteSystemCalls::sync(int fd)
{
    return ::fsync(fd);
}

int WriteSystemCalls::rename(const QByteArray &from, const QByteArray &to)
{
    return ::rename(from.constData(), to.constData());
}

WriteSystemCalls &systemWriteCalls()
{
    static WriteSystemCalls calls;
    return calls;
}

namespace {

// Why the file there now cannot be replaced; nothing when it can, or when there
// is none (existed tells which).
std::optional<WriteProblem> oldFileProblem(const QByteArray &targetName, struct stat &old, bool &existed)
{
    // lstat() looks at a link itself, not at what it names. If it fails for whatever reason, the
    // file counts as absent, and creating the new one then shows the real problem.
    existed = ::lstat(targetName.constData(), &old) == 0;
    if (existed && S_ISLNK(old.st_mode)) {
        // Only a link that is to be replaced is still one here: it goes as a whole, unread.
        existed = false;
    }
    if (existed && S_ISDIR(old.st_mode))
        return WriteProblem::IsFolder;
    if (existed && !S_ISREG(old.st_mode))
        return WriteProblem::NotRegularFile;
    // A rename needs write permission on the folder, not on the file it replaces, so without this
    // test a read-only file would be replaced as well.
    if (existed && ::access(targetName.constData(), W_OK) != 0)
        return errno == EROFS ? WriteProblem::FolderRefusesNewFiles : WriteProblem::ReadOnlyFile;
    return std::nullopt;
}

// Every byte to the file; 0, or the error of the write that failed.
int writeAll(WriteSystemCalls &calls, int fd, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = calls.write(fd, bytes.constData() + written, bytes.size() - written);
        // A signal came before any byte was written: the same bytes are offered again.
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 sets no errno and would keep the loop turning for ever, so it is reported
        // as an input/output error.
        if (count <= 0)
            return count < 0 ? errno : EIO;
        // If 4 of 10 bytes were taken, the next call starts at offset 4 with 6 left.
        written += count;
    }
    return 0;
}

} // namespace

WriteProblem writeWholeFile(const QString &path, const QByteArray &bytes, WriteSystemCalls &calls,
                            Links links)
{
    // A path ending in "/" has no file name: it is reported as a folder if one is there, otherwise
    // as no name.
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return QFileInfo(path).isDir() ? WriteProblem::IsFolder : WriteProblem::NoName;
    const QString target = links == Links::Followed ? linkTarget(path) : path;
    const QByteArray targetName = QFile::encodeName(target);

    struct stat old = {};
    bool existed = false;
    // Checked before anything is created, so a refusal leaves nothing to tidy up.
    if (const std::optional<WriteProblem> problem = oldFileProblem(targetName, old, existed))
        return *problem;

    QByteArray temporary;
    int fd = -1;
    // Only a name already taken leads to another try; any other error ends the write at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = besideName(target);
        // The new file starts with the old one's permission bits, so its content is not open to
        // more users while it is being written. Without an old file, 0666 less the umask applies.
        fd = calls.createNew(temporary, existed ? unsigned(old.st_mode & 07777) : 0666u);
        if (fd < 0 && errno != EEXIST)
            return problemOf(errno);
    }
    if (fd < 0)
        return WriteProblem::Failed;

    // Whatever fails from here leaves the old file as it was and no file beside it.
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        // The error arrives as an argument, read from errno before close() and unlink() could
        // overwrite it.
        const WriteProblem problem = problemOf(error);
        // The folder did take the new file: a refusal now is no read-only folder.
        return problem == WriteProblem::FolderRefusesNewFiles || problem == WriteProblem::NoFolder
                   ? WriteProblem::Failed
                   : problem;
    };
    // The mode given to open() loses what the umask takes away.
    if (existed && ::fchmod(fd, old.st_mode & 07777) != 0)
        return abandon(errno);
    if (const int error = writeAll(calls, fd, bytes))
        return abandon(error);
    // The bytes must reach the disk before the rename; otherwise a crash could leave the target's
    // name on a file with missing content.
    if (calls.sync(fd) != 0)
        return abandon(errno);
    // A delayed write error may first show here. abandon() is not used, as it would close the
    // descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return problemOf(error) == WriteProblem::DiskFull ? WriteProblem::DiskFull : WriteProblem::Failed;
    }
    // Up to this call the old file is untouched; the rename then swaps it in one step, so a reader
    // opening the name finds the old or the new content whole.
    if (calls.rename(temporary, targetName) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return problemOf(error) == WriteProblem::DiskFull ? WriteProblem::DiskFull : WriteProblem::Failed;
    }
    return WriteProblem::None;
}

bool replaceFile(const QString &path, const QByteArray &bytes)
{
    return writeWholeFile(path, bytes) == WriteProblem::None;
}

QString writeProblemText(const QString &path, WriteProblem problem)
{
    const QString name = shownFileName(path);
    const QString unchanged = QStringLiteral("le fichier reste tel qu'il était.");
    switch (problem) {
    case WriteProblem::NoName:
        return path.isEmpty()
                   ? QStringLiteral("Aucun nom de fichier n'a été donné : rien n'est enregistré.")
                   : QStringLiteral("%1 ne nomme pas de fichier : rien n'est enregistré.").arg(name);
    case WriteProblem::IsFolder:
        return QStringLiteral("%1 est un dossier, pas un fichier : rien n'est enregistré.").arg(name);
    case WriteProblem::NotRegularFile:
        return QStringLiteral("%1 n'est pas un fichier ordinaire (c'est un périphérique ou un tube) : rien "
                              "n'y est écrit.")
            .arg(name);
    case WriteProblem::ReadOnlyFile:
        return QStringLiteral("Le fichier %1 est en lecture seule : il n'est pas remplacé.").arg(name);
    case WriteProblem::NoFolder:
        return QStringLiteral("Le dossier de %1 n'existe pas : le fichier n'est pas enregistré.").arg(name);
    case WriteProblem::FolderRefusesNewFiles:
        // Giving arg() both texts at once fills the places in a single pass, so a "%2" within a
        // file name is not taken for a place to fill.
        return QStringLiteral(
                   "Le dossier de %1 n'accepte pas de nouveau fichier (il est peut-être en lecture "
                   "seule) : rien n'est enregistré, %2")
            .arg(name, unchanged);
    case WriteProblem::DiskFull:
        return QStringLiteral("Le disque est plein : %1 n'a pas pu être enregistré, %2").arg(name, unchanged);
    case WriteProblem::Failed:
        return QStringLiteral("Le fichier %1 n'a pas pu être enregistré, réessayez.").arg(name);
    case WriteProblem::None:
        // Success has no sentence: the result is an empty string.
        break;
    }
    return QString();
}

} // namespace core
