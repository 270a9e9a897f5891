#include "library/FileTransaction.h"

namespace library {

bool FileTransaction::fail(QString message)
{
    m_error = std::move(message);
    return false;
}

bool FileTransaction::remember(const QString &name, std::optional<QByteArray> &bytes)
{
    bytes.reset();
    if (!m_files.exists(name))
        return true;
    bytes = m_files.read(name);
    if (!bytes)
        return fail(QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(name));
    return true;
}

void FileTransaction::restoreLater(const QString &name, std::optional<QByteArray> bytes)
{
    m_undo.append([this, name, bytes = std::move(bytes)] {
        return bytes ? m_files.write(name, *bytes) : m_files.remove(name);
    });
}

bool FileTransaction::write(const QString &name, const QByteArray &bytes)
{
    if (failed())
        return false;
    std::optional<QByteArray> before;
    if (!remember(name, before))
        return false;
    if (!m_files.write(name, bytes))
        return fail(QStringLiteral("Le fichier %1 n'a pas pu être écrit.").arg(name));
    restoreLater(name, std::move(before));
    return true;
}

bool FileTransaction::append(const QString &name, const QByteArray &bytes)
{
    if (failed())
        return false;
    // The undo cuts the file back to this size: it never rewrites the whole file.
    const std::optional<qint64> before = m_files.size(name);
    if (!m_files.append(name, bytes))
        return fail(QStringLiteral("Le fichier %1 n'a pas pu être écrit.").arg(name));
    m_undo.append(
        [this, name, before] { return before ? m_files.truncate(name, *before) : m_files.remove(name); });
    return true;
}

bool FileTransaction::remove(const QString &name)
{
    if (failed())
        return false;
    std::optional<QByteArray> before;
    if (!remember(name, before))
        return false;
    if (!before)
        return true;
    if (!m_files.remove(name))
        return fail(QStringLiteral("Le fichier %1 n'a pas pu être supprimé.").arg(name));
    restoreLater(name, std::move(before));
    return true;
}

bool FileTransaction::rename(const QString &from, const QString &to)
{
    if (failed())
        return false;
    if (!m_files.rename(from, to))
        return fail(QStringLiteral("Le fichier %1 n'a pas pu être renommé en %2.").arg(from, to));
    m_undo.append([this, from, to] { return m_files.rename(to, from); });
    return true;
}

bool FileTransaction::rollBack()
{
    bool restored = true;
    while (!m_undo.isEmpty()) {
        // Every undo step is tried, even after one failed, to put back as much as possible.
        restored = m_undo.takeLast()() && restored;
    }
    return restored;
}

} // namespace library
