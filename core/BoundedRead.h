// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// A whole file read from disk, or why it was not.
struct FileRead
{
    enum class Problem
    {
        None,
        Missing,
        NotRegularFile, // a folder, a device, a named pipe, a socket
        TooBig,
        Unreadable,
    };
    QByteArray bytes;
    Problem problem = Problem::None;
    int systemError = 0; // errno of an unreadable file, when known

    bool ok() const { return problem == Problem::None; }
};

// Reads a regular file of at most limit bytes. Anything else is refused at
// once: the file is opened without blocking (a named pipe with no writer would
// hold open() for ever) and its type is taken from what open() gave, so that
// a link to /dev/zero is a device, not an endless file. At most limit + 1
// bytes are read, and the size is judged on what was read, not on what the
// file system announced.
FileRead readRegularFile(const QString &path, qint64 limit);

// The name a message gives a path: its file name, or the whole path when it
// has none (a path ending in "/", which would otherwise be named as nothing).
QString shownFileName(const QString &path);

// "4 Mo", "12 Ko", "300 octets": a size limit as the messages give it.
QString sizeText(qint64 bytes);

// The French sentence saying why the file could not be read, naming it by
// shownFileName(path) and, for a file too big, the limit.
QString readProblemText(const QString &path, const FileRead &read, qint64 limit);

} // namespace core
