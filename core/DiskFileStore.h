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
    explicit DiskFileStore(const QString &folder = QString());
    ~DiskFileStore() override;
    // How long lock() waits for another program's change to end.
    void setLockWait(int milliseconds) { m_lockWait = milliseconds; }

    bool exists(const QString &name) override;
    bool remove(const QString &name) override;
    bool rename(const QString &from, const QString &to) override;
    bool copy(const QString &from, const QString &to) override;
    std::optional<QByteArray> read(const QString &name) override;
    bool write(const QString &name, const QByteArray &bytes) override;
    bool append(const QString &name, const QByteArray &bytes) override;
    bool truncate(const QString &name, qint64 size) override;
    std::optional<qint64> size(const QString &name) override;
    std::optional<QDateTime> modified(const QString &name) override;
    // A lock file beside the library, shared by every tracelia using the folder.
    bool lock() override;
    void unlock() override;

private:
    QString path(const QString &name) const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    int m_lockWait = 10000;
};

} // namespace core
