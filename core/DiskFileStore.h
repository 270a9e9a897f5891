// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"

#include <QString>

#include <memory>

class QLockFile;

namespace core {

// Files in a folder (the current directory unless told otherwise).
class DiskFileStore : public FileStore
{
public:
    // Above any file of the library or any GPX trace it reads.
    static constexpr qint64 ReadLimit = 64LL * 1024 * 1024;

    explicit DiskFileStore(const QString &folder = QString());
    ~DiskFileStore() override;
    // How long lock() waits for another program's change to end.
    void setLockWait(int milliseconds) { m_lockWait = milliseconds; }
    static constexpr int DefaultLockWait = 2000;

    bool exists(const QString &name) override;
    bool remove(const QString &name) override;
    bool rename(const QString &from, const QString &to) override;
    bool copy(const QString &from, const QString &to) override;
    // Regular files only, at most ReadLimit bytes (readBounded says why not).
    // Reading keeps no state: the start-up listing reads on a thread of its own.
    std::optional<QByteArray> read(const QString &name) override;
    FileRead readBounded(const QString &name, qint64 limit) override;
    bool write(const QString &name, const QByteArray &bytes) override;
    WriteProblem lastWriteProblem() const override { return m_writeProblem; }
    // The system calls write() makes (tests: a read-only folder, a full disk); nothing: the system's.
    void setWriteCalls(WriteSystemCalls *calls) { m_writeCalls = calls; }
    bool append(const QString &name, const QByteArray &bytes) override;
    bool truncate(const QString &name, qint64 size) override;
    // Nothing for what is not a regular file: a pipe or a device has no size to trust.
    std::optional<qint64> size(const QString &name) override;
    std::optional<QDateTime> modified(const QString &name) override;
    bool isLink(const QString &name) override;
    // A lock file beside the library, shared by every tracelia using the folder.
    // A lock file that is a symbolic link is removed and made again as a plain file.
    bool lock() override;
    void unlock() override;
    LockFailure lockFailure() const override { return m_lockFailure; }

private:
    QString path(const QString &name) const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    int m_lockWait = DefaultLockWait;
    LockFailure m_lockFailure;
    WriteProblem m_writeProblem = WriteProblem::None;
    WriteSystemCalls *m_writeCalls = nullptr;
};

} // namespace core
