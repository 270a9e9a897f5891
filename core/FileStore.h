// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/BoundedRead.h"
#include "core/FileWriting.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QString>

#include <optional>

namespace core {

// Why lock() could not take the lock, as far as the store knows.
struct LockFailure
{
    enum class Reason
    {
        Held,       // another program holds it
        NotCreated, // the lock file could not be made (a read-only folder)
    };
    Reason reason = Reason::Held;
    qint64 pid = 0; // of the program holding it, when known
    QString host;
};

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
    // Nothing when the file is missing or unreadable.
    virtual std::optional<QByteArray> read(const QString &name) = 0;
    // At most limit bytes of a regular file, or why not, so that a message can
    // say it. A store that cannot tell more answers from exists(), size() and read().
    virtual FileRead readBounded(const QString &name, qint64 limit)
    {
        FileRead answer;
        if (!exists(name)) {
            answer.problem = FileRead::Problem::Missing;
            return answer;
        }
        if (const std::optional<qint64> announced = size(name); announced && *announced > limit) {
            answer.problem = FileRead::Problem::TooBig;
            return answer;
        }
        std::optional<QByteArray> bytes = read(name);
        if (!bytes)
            answer.problem = FileRead::Problem::Unreadable;
        else if (bytes->size() > limit)
            answer.problem = FileRead::Problem::TooBig;
        else
            answer.bytes = *std::move(bytes);
        return answer;
    }
    // Replaces the whole file, or leaves it as it was.
    virtual bool write(const QString &name, const QByteArray &bytes) = 0;
    // After a write() that failed: why, where the store can tell.
    virtual WriteProblem lastWriteProblem() const { return WriteProblem::Failed; }
    // Adds the bytes to the end, creating the file when missing, or leaves it as it was.
    virtual bool append(const QString &name, const QByteArray &bytes) = 0;
    // Cuts the file back to its first size bytes (the undo of an append).
    virtual bool truncate(const QString &name, qint64 size) = 0;
    // The file's size in bytes, without reading it; nothing when it is missing.
    virtual std::optional<qint64> size(const QString &name) = 0;
    // True when the name is a symbolic link (the store's files are never written through one).
    virtual bool isLink(const QString &) { return false; }
    // When the file was last written; nothing when it is missing or the store
    // does not know.
    virtual std::optional<QDateTime> modified(const QString &) { return std::nullopt; }

    // Keeps other programs from changing the same files until unlock(): a
    // change reads and writes the library under it. False when another
    // program held it for too long. A store nobody else shares has nothing to
    // lock against.
    virtual bool lock() { return true; }
    virtual void unlock() {}
    // After a lock() that failed: why.
    virtual LockFailure lockFailure() const { return {}; }
};

// The lock of a store for the length of a scope.
class StoreLock
{
public:
    explicit StoreLock(FileStore &files) : m_files(files), m_held(files.lock()) {}
    ~StoreLock()
    {
        if (m_held)
            m_files.unlock();
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;
    bool held() const { return m_held; }

private:
    FileStore &m_files;
    bool m_held;
};

} // namespace core
