// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramControl.h"

namespace core {

// Records the calls: for tests.
class RecordingProgramControl : public ProgramControl
{
public:
    void endProgram() override { ++endCount; }
    void beep() override { ++beepCount; }
    int endCount = 0;
    int beepCount = 0;
};

} // namespace core
