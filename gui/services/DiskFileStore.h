/*
 * Implements the core::FileStore interface on real files, with path() turning every name into a
 * location, so callers pass names and not folders.
 */
#pragma once

#include "core/FileStore.h"

#include <QString>

namespace gui {

// Files in a folder (the current directory unless told otherwise).
class DiskFileStore : public core::FileStore
{
public:
    explicit DiskFileStore(const QString &folder = QString());

    bool exists(const QString &name) override;
    bool remove(const QString &name) override;
    bool rename(const QString &from, const QString &to) override;
    bool copy(const QString &from, const QString &to) override;
    // Empty when the file does not exist, which differs from 0 for an empty file.
    std::optional<qint64> size(const QString &name) override;
    std::optional<QByteArray> read(const QString &name) override;
    bool write(const QString &name, const QByteArray &bytes) override;
    bool append(const QString &name, const QByteArray &bytes) override;

private:
    QString path(const QString &name) const;

    QString m_folder;
};

} // namespace gui
