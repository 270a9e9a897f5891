// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FaultyFileStore.h"

namespace core {

bool FaultyFileStore::nextFails()
{
    ++m_count;
    if (m_count == m_failAt || (m_stopAt > 0 && m_count >= m_stopAt)) {
        m_failed = true;
        return true;
    }
    return false;
}

bool FaultyFileStore::remove(const QString &name)
{
    return !nextFails() && m_inner.remove(name);
}

bool FaultyFileStore::rename(const QString &from, const QString &to)
{
    return !nextFails() && m_inner.rename(from, to);
}

bool FaultyFileStore::copy(const QString &from, const QString &to)
{
    return !nextFails() && m_inner.copy(from, to);
}

std::optional<QByteArray> FaultyFileStore::read(const QString &name)
{
    if (nextFails())
        return std::nullopt;
    return m_inner.read(name);
}

bool FaultyFileStore::write(const QString &name, const QByteArray &bytes)
{
    return !nextFails() && m_inner.write(name, bytes);
}

bool FaultyFileStore::append(const QString &name, const QByteArray &bytes)
{
    return !nextFails() && m_inner.append(name, bytes);
}

bool FaultyFileStore::truncate(const QString &name, qint64 size)
{
    return !nextFails() && m_inner.truncate(name, size);
}

} // namespace core
