// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DiskFileStore.h"

#include "core/BoundedRead.h"
#include "core/FileWriting.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace core {

DiskFileStore::DiskFileStore(const QString &folder) : m_folder(folder) {}

DiskFileStore::~DiskFileStore() = default;

std::optional<QDateTime> DiskFileStore::modified(const QString &name)
{
    const QFileInfo info(path(name));
    if (!info.exists())
        return std::nullopt;
    return info.lastModified();
}

bool DiskFileStore::lock()
{
    const QString lockPath = path(QStringLiteral("tracelia.lock"));
    // A link would have the lock taken wherever it points.
    if (QFileInfo(lockPath).isSymLink())
        QFile::remove(lockPath);
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(lockPath);
        // A change takes well under a second: a lock this old was left by a program that died.
        m_lock->setStaleLockTime(30000);
    }
    if (m_lock->tryLock(m_lockWait))
        return true;
    m_lockFailure = LockFailure();
    if (m_lock->error() == QLockFile::LockFailedError) {
        QString application;
        m_lock->getLockInfo(&m_lockFailure.pid, &m_lockFailure.host, &application);
    } else {
        m_lockFailure.reason = LockFailure::Reason::NotCreated;
    }
    return false;
}

void DiskFileStore::unlock()
{
    if (m_lock)
        m_lock->unlock();
}

QString DiskFileStore::path(const QString &name) const
{
    return m_folder.isEmpty() ? name : QDir(m_folder).filePath(name);
}

bool DiskFileStore::isLink(const QString &name)
{
    return QFileInfo(path(name)).isSymLink();
}

bool DiskFileStore::exists(const QString &name)
{
    return QFileInfo::exists(path(name));
}

bool DiskFileStore::remove(const QString &name)
{
    const QString file = path(name);
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
        return true;
    return QFile::remove(file);
}

bool DiskFileStore::rename(const QString &from, const QString &to)
{
    return QFile::rename(path(from), path(to));
}

bool DiskFileStore::copy(const QString &from, const QString &to)
{
    const std::optional<QByteArray> bytes = read(from);
    return bytes && write(to, *bytes);
}

std::optional<qint64> DiskFileStore::size(const QString &name)
{
    const QFileInfo info(path(name));
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    return info.size();
}

std::optional<QByteArray> DiskFileStore::read(const QString &name)
{
    FileRead answer = readBounded(name, ReadLimit);
    if (!answer.ok())
        return std::nullopt;
    return std::move(answer.bytes);
}

FileRead DiskFileStore::readBounded(const QString &name, qint64 limit)
{
    return readRegularFile(path(name), limit);
}

bool DiskFileStore::write(const QString &name, const QByteArray &bytes)
{
    // Never through a link: the library's files stay in its folder.
    m_writeProblem =
        writeWholeFile(path(name), bytes, m_writeCalls ? *m_writeCalls : systemWriteCalls(), Links::Replaced);
    return m_writeProblem == WriteProblem::None;
}

bool DiskFileStore::append(const QString &name, const QByteArray &bytes)
{
    // Never through a link, as write(): what it points to is not the store's.
    if (isLink(name)) {
        m_writeProblem = WriteProblem::NotRegularFile;
        return false;
    }
    QFile file(path(name));
    const bool existed = file.exists();
    // Unbuffered: a failing write is known at once, and cutting it back is not
    // held up behind a buffer that cannot be flushed.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    if (!file.seek(before) || file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        // Take back a partial record, or the file this call created.
        file.unsetError();
        file.resize(before);
        file.close();
        if (!existed)
            QFile::remove(path(name));
        return false;
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

bool DiskFileStore::truncate(const QString &name, qint64 size)
{
    QFile file(path(name));
    if (size < 0 || !file.exists() || !file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) ||
        file.size() < size)
        return false;
    return file.resize(size);
}

} // namespace core
