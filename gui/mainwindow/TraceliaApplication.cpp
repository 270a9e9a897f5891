#include "gui/mainwindow/TraceliaApplication.h"

#include "gui/mainwindow/MainWindow.h"
#include "core/ProgramFolder.h"

namespace gui {

using namespace route;

TraceliaApplication::TraceliaApplication()
{
    // Every bare file name of the run resolves in the program's own folder.
    core::enterProgramFolder();
    const core::Services services{&m_values, &m_messages, &m_clock, &m_clipboard, &m_settings, &m_program};
    m_window = std::make_unique<MainWindow>(services);
}

TraceliaApplication::~TraceliaApplication() = default;

void TraceliaApplication::startUp(const QString &gpxFile)
{
    m_window->startUp();
    if (!gpxFile.isEmpty())
        m_window->openGpx(gpxFile);
}

} // namespace gui
