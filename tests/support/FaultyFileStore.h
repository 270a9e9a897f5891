// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"

namespace core {

// Passes every operation on to another store, except the k-th one (counting
// exists() and size() out, since they change nothing), which fails without doing anything: for
// tests of what a failure in the middle of an operation leaves behind.
class FaultyFileStore : public FileStore
{
public:
    explicit FaultyFileStore(FileStore &inner) : m_inner(inner) {}

    // 0: never fail.
    void failAt(int operation) { m_failAt = operation; }
    // The program killed just before this operation: it and every later one
    // fail without doing anything.
    void stopAt(int operation) { m_stopAt = operation; }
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
    bool truncate(const QString &name, qint64 size) override;
    std::optional<qint64> size(const QString &name) override { return m_inner.size(name); }
    std::optional<QDateTime> modified(const QString &name) override { return m_inner.modified(name); }
    bool lock() override { return m_inner.lock(); }
    void unlock() override { m_inner.unlock(); }

private:
    bool nextFails();

    FileStore &m_inner;
    int m_failAt = 0;
    int m_stopAt = 0;
    int m_count = 0;
    bool m_failed = false;
};

} // namespace core
