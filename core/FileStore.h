#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <optional>

namespace core {

// The few file operations the library needs, on bare file names. Each one
// either does all of its work or none of it, so that a caller can undo the
// steps that went before a failing one.
class FileStore
{
public:
    virtual ~FileStore() = default;

    virtual bool exists(const QString &name) = 0;
    // False when the file is there and could not be removed (a missing file is removed).
    virtual bool remove(const QString &name) = 0;
    // Fails when the target already exists.
    virtual bool rename(const QString &from, const QString &to) = 0;
    // Byte-for-byte copy, replacing the target.
    virtual bool copy(const QString &from, const QString &to) = 0;
    // Size in bytes, nothing when the file is missing: lets a reader refuse a
    // huge file before loading it.
    virtual std::optional<qint64> size(const QString &name) = 0;
    // Nothing when the file is missing or unreadable.
    virtual std::optional<QByteArray> read(const QString &name) = 0;
    // Replaces the whole file, or leaves it as it was.
    virtual bool write(const QString &name, const QByteArray &bytes) = 0;
    // Adds to the end, creating the file when missing, or leaves it as it was.
    virtual bool append(const QString &name, const QByteArray &bytes) = 0;
};

} // namespace core
