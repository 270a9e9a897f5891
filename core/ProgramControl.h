// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {

// Ending the program at once: no question, nothing saved, every window closed.
// After calling it a handler returns without doing anything more.
class ProgramControl
{
public:
    virtual ~ProgramControl() = default;
    virtual void endProgram() = 0;
    virtual void beep() = 0;
};

} // namespace core
