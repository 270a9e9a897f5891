#pragma once

#include "core/FileStore.h"

namespace core {

// Passes every operation on to another store, except the k-th one (counting
// exists() out, since it cannot fail), which fails without doing anything: for
// tests of what a failure in the middle of an operation leaves behind.
class FaultyFileStore : public FileStore
{
public:
    explicit FaultyFileStore(FileStore &inner) : m_inner(inner) {}

    // 0: never fail.
    void failAt(int operation) { m_failAt = operation; }
    int operations() const { return m_count; }
    void resetCount() { m_count = 0; }
    bool failed() const { return m_failed; }

    bool exists(const QString &name) override { return m_inner.exists(name); }
    bool remove(const QString &name) override;
    bool rename(const QString &from, const QString &to) override;
    bool copy(const QString &from, const QString &to) override;
    // Only asks, like exists(): never counted, never failed.
    std::optional<qint64> size(const QString &name) override { return m_inner.size(name); }
    std::optional<QByteArray> read(const QString &name) override;
    bool write(const QString &name, const QByteArray &bytes) override;
    bool append(const QString &name, const QByteArray &bytes) override;

private:
    bool nextFails();

    FileStore &m_inner;
    int m_failAt = 0;
    int m_count = 0;
    bool m_failed = false;
};

} // namespace core
