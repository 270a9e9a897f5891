// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// Why a whole file could not be written.
enum class WriteProblem
{
    None,
    NoName,                // an empty path, or one that names a folder by its "/"
    IsFolder,              // the name is that of a folder
    NotRegularFile,        // a device or a named pipe: a rename would put a file in its place
    ReadOnlyFile,          // the file is there and may not be written
    NoFolder,              // the folder it would go in does not exist
    FolderRefusesNewFiles, // nothing can be created beside it (a read-only folder)
    DiskFull,
    Failed, // any other failure of the system
};

// The system calls a whole-file write makes. Each returns as the POSIX call
// does and leaves errno on failure; tests put a folder that takes no new file,
// or a disk that fills up, in place of the system's.
class WriteSystemCalls
{
public:
    virtual ~WriteSystemCalls() = default;
    // open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)
    virtual int createNew(const QByteArray &path, unsigned mode);
    virtual qint64 write(int fd, const char *data, qint64 size);
    virtual int sync(int fd);
    virtual int rename(const QByteArray &from, const QByteArray &to);
};
WriteSystemCalls &systemWriteCalls();

// Replaces a file's whole content: written beside it, synced, then renamed
// over it, so that a failed write leaves the old file whole. Where nothing
// can be created beside it the write is refused; it is never written in place.
// A symbolic link stays and the file it names is replaced, keeping its
// permissions.
// What a write does with a path that is a symbolic link.
enum class Links
{
    Followed, // the file it names is replaced
    Replaced, // the link itself becomes a plain file (the library's files)
};
WriteProblem writeWholeFile(const QString &path, const QByteArray &bytes,
                            WriteSystemCalls &calls = systemWriteCalls(), Links links = Links::Followed);
bool replaceFile(const QString &path, const QByteArray &bytes);

// The French sentence saying why the file was not written, naming it as
// shownFileName(path) does.
QString writeProblemText(const QString &path, WriteProblem problem);

} // namespace core
