#include "TraceliaApplication.h"

#include "Profil2.h"
#include "ProgramFolder.h"

namespace profile {

TraceliaApplication::TraceliaApplication()
{
    // Every bare file name of the run resolves in the program's own folder.
    common::enterProgramFolder();
    const common::Services services{&m_values, &m_messages, &m_clock, &m_clipboard, &m_settings, &m_program};
    m_window = std::make_unique<Profil2>(services);
}

TraceliaApplication::~TraceliaApplication() = default;

void TraceliaApplication::demarrer()
{
    m_window->demarrer();
}

} // namespace profile
