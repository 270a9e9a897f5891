// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The library folder in memory for the fuzz targets: no disk, so that a run
// costs what the code under test costs.
#include "core/FileStore.h"

#include <QMap>

namespace fuzz {

class MemoryFileStore : public core::FileStore
{
public:
    QMap<QString, QByteArray> files;
    // The program killed before this many operations that change a file
    // have been made: from then on every one fails (0: never).
    int stopAt = 0;

    bool exists(const QString &name) override { return files.contains(name); }
    bool remove(const QString &name) override
    {
        if (stopped())
            return false;
        files.remove(name);
        return true;
    }
    bool rename(const QString &from, const QString &to) override
    {
        if (!files.contains(from) || files.contains(to) || stopped())
            return false;
        files.insert(to, files.take(from));
        return true;
    }
    bool copy(const QString &from, const QString &to) override
    {
        if (!files.contains(from) || stopped())
            return false;
        files.insert(to, files.value(from));
        return true;
    }
    std::optional<QByteArray> read(const QString &name) override
    {
        if (!files.contains(name))
            return std::nullopt;
        return files.value(name);
    }
    bool write(const QString &name, const QByteArray &bytes) override
    {
        if (stopped())
            return false;
        files.insert(name, bytes);
        return true;
    }
    bool append(const QString &name, const QByteArray &bytes) override
    {
        if (stopped())
            return false;
        QByteArray &file = files[name];
        if (!file.isEmpty() && !file.endsWith('\n') && !file.endsWith('\r'))
            file.append("\r\n");
        file.append(bytes);
        return true;
    }
    bool truncate(const QString &name, qint64 size) override
    {
        if (!files.contains(name) || size < 0 || files[name].size() < size || stopped())
            return false;
        files[name].truncate(qsizetype(size));
        return true;
    }
    std::optional<qint64> size(const QString &name) override
    {
        if (!files.contains(name))
            return std::nullopt;
        return files.value(name).size();
    }

private:
    bool stopped()
    {
        ++m_changes;
        return stopAt > 0 && m_changes >= stopAt;
    }

    int m_changes = 0;
};

} // namespace fuzz
