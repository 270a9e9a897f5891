#pragma once

#include "Services.h"

#include <memory>

namespace profile {

class Profil2;

// Owns the program-wide values and the real services, and the main window
// that receives them.
class TraceliaApplication
{
public:
    TraceliaApplication();
    ~TraceliaApplication();

    // Shows the main window and runs its start-up; the caller then runs the event loop.
    void demarrer();

private:
    common::ProgramValues m_values;
    common::QtMessageService m_messages;
    common::SystemClock m_clock;
    common::SystemClipboard m_clipboard;
    common::QSettingsStore m_settings;
    common::QtProgramControl m_program;
    std::unique_ptr<Profil2> m_window;
};

} // namespace profile
