// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clipboard.h"
#include "core/Clock.h"
#include "core/MessageService.h"
#include "core/ProgramControl.h"
#include "core/Settings.h"

namespace core {

// What a window needs from outside itself. The application (or a test)
// owns each piece; windows keep only these pointers.
struct Services
{
    MessageService *messages = nullptr;
    Clock *clock = nullptr;
    Clipboard *clipboard = nullptr;
    Settings *settings = nullptr;
    ProgramControl *program = nullptr;
};

} // namespace core
