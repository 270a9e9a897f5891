#pragma once

#include "core/FileStore.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace library {

// A series of file changes that can be taken back: each step remembers how to
// undo itself, so that a failing step can leave the files as they were before
// the first one. The first failure stops the series and is described in French.
class FileTransaction
{
public:
    explicit FileTransaction(core::FileStore &files) : m_files(files) {}

    // Replaces the file's content, or creates the file.
    bool write(const QString &name, const QByteArray &bytes);
    bool append(const QString &name, const QByteArray &bytes);
    // A missing file is not an error: there is nothing to remove.
    bool remove(const QString &name);
    bool rename(const QString &from, const QString &to);

    // Undoes every step done, last first; false when an undo step failed too.
    bool rollBack();

    bool failed() const { return !m_error.isEmpty(); }
    // "Le fichier … n'a pas pu être …", or empty.
    QString error() const { return m_error; }

private:
    // The file's bytes now, to put back on undo; nothing when it does not exist.
    // False when it exists and cannot be read.
    bool remember(const QString &name, std::optional<QByteArray> &bytes);
    void restoreLater(const QString &name, std::optional<QByteArray> bytes);
    bool fail(QString message);

    core::FileStore &m_files;
    QList<std::function<bool()>> m_undo;
    QString m_error;
};

} // namespace library
