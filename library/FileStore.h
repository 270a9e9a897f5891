#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <optional>

namespace library {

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
    // Replaces the whole file, or leaves it as it was.
    virtual bool write(const QString &name, const QByteArray &bytes) = 0;
    // Adds to the end, creating the file when missing, or leaves it as it was.
    virtual bool append(const QString &name, const QByteArray &bytes) = 0;
};

// Files in a folder (the current directory unless told otherwise).
class DiskFileStore : public FileStore
{
public:
    explicit DiskFileStore(const QString &folder = QString());

    bool exists(const QString &name) override;
    bool remove(const QString &name) override;
    bool rename(const QString &from, const QString &to) override;
    bool copy(const QString &from, const QString &to) override;
    std::optional<QByteArray> read(const QString &name) override;
    bool write(const QString &name, const QByteArray &bytes) override;
    bool append(const QString &name, const QByteArray &bytes) override;

private:
    QString path(const QString &name) const;

    QString m_folder;
};

// Passes every operation on to another store, except the k-th one (counting
// exists() out, since it cannot fail), which fails without doing anything: for
// tests of what a failure in the middle of an operation leaves behind.
class FaultyFileStore : public FileStore
{
public:
    explicit FaultyFileStore(FileStore &inner) : m_inner(inner) {}

    // 0: never fail.
    void failAt(int operation) { m_failAt = operation; }
    int operations() const { return m_count; }
    void resetCount() { m_count = 0; }
    bool failed() const { return m_failed; }

    bool exists(const QString &name) override { return m_inner.exists(name); }
    bool remove(const QString &name) override;
    bool rename(const QString &from, const QString &to) override;
    bool copy(const QString &from, const QString &to) override;
    std::optional<QByteArray> read(const QString &name) override;
    bool write(const QString &name, const QByteArray &bytes) override;
    bool append(const QString &name, const QByteArray &bytes) override;

private:
    bool nextFails();

    FileStore &m_inner;
    int m_failAt = 0;
    int m_count = 0;
    bool m_failed = false;
};

} // namespace library
