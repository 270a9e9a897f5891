#pragma once

#include "Clipboard.h"
#include "Clock.h"
#include "MessageService.h"
#include "ProgramControl.h"
#include "ProgramValues.h"
#include "Settings.h"

namespace common {

// What a window needs from outside itself. The application (or a test)
// owns each piece; windows keep only these pointers.
struct Services
{
    ProgramValues *values = nullptr;
    MessageService *messages = nullptr;
    Clock *clock = nullptr;
    Clipboard *clipboard = nullptr;
    Settings *settings = nullptr;
    ProgramControl *program = nullptr;
};

} // namespace common
