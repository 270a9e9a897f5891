// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"

#include <QDateTime>

#include <utility>

namespace core {

class FixedClock : public Clock
{
public:
    explicit FixedClock(QDateTime time = {}) : m_time(std::move(time)) {}
    QDateTime now() const override { return m_time; }
    void set(const QDateTime &time) { m_time = time; }

private:
    QDateTime m_time;
};

} // namespace core
