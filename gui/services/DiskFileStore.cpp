/*
 * Maps each name to a path in the store's folder and carries out the file operation there.
 * Failures come back as false or an empty optional, never as an exception of its own. Whole-file
 * writes, copies included, go through core::replaceFile, while append works in place and undoes
 * itself on failure.
 */
#include "gui/services/DiskFileStore.h"

#include "core/FileWriting.h"

#include <QFile>
#include <QFileInfo>

namespace gui {

DiskFileStore::DiskFileStore(const QString &folder) : m_folder(folder) {}

QString DiskFileStore::path(const QString &name) const
{
    return m_folder.isEmpty() ? name : QDir(m_folder).filePath(name);
}

bool DiskFileStore::exists(const QString &name)
{
    return QFileInfo::exists(path(name));
}

bool DiskFileStore::remove(const QString &name)
{
    const QString file = path(name);
    // A file already absent counts as removed. The link test is needed because exists() follows
    // links and reports a dangling one as missing.
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
        return true;
    return QFile::remove(file);
}

bool DiskFileStore::rename(const QString &from, const QString &to)
{
    // QFile::rename does not overwrite: it fails when the target exists.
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
    if (!info.exists())
        return std::nullopt;
    return info.size();
}

std::optional<QByteArray> DiskFileStore::read(const QString &name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() returns what it got even after an error, so a truncated read is refused here.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool DiskFileStore::write(const QString &name, const QByteArray &bytes)
{
    return core::replaceFile(path(name), bytes);
}

bool DiskFileStore::append(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Measured before writing, as the length to return to; 0 for a new file.
    const qint64 before = file.size();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        // Take back a partial record, or the file this call created.
        file.resize(before);
        file.close();
        if (!existed)
            file.remove();
        return false;
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace gui
