// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramControl.h"

namespace gui {

class QtProgramControl : public core::ProgramControl
{
public:
    void endProgram() override;
    void beep() override;
};

} // namespace gui
