#pragma once

#include "core/Clock.h"

namespace gui {

class SystemClock : public core::Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace gui
