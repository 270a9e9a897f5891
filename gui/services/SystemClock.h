// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"

namespace gui {

class SystemClock : public core::Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace gui
