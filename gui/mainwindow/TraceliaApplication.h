// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/DiskFileStore.h"
#include "core/QSettingsStore.h"
#include "core/Services.h"
#include "gui/services/QtMessageService.h"
#include "gui/services/QtProgramControl.h"
#include "gui/services/SystemClipboard.h"
#include "gui/services/SystemClock.h"

#include <memory>

namespace gui {

class MainWindow;

// Owns the program-wide values and the real services, and the main window
// that receives them.
class TraceliaApplication
{
public:
    TraceliaApplication();
    ~TraceliaApplication();

    // Builds and shows the main window and runs its start-up, then opens the GPX file
    // given, if any; the caller then runs the event loop. False, after saying
    // so, when the program's folder could not be made: the program ends.
    bool startUp(const QString &gpxFile = QString());

private:
    bool m_folderReady = false;
    gui::QtMessageService m_messages;
    gui::SystemClock m_clock;
    gui::SystemClipboard m_clipboard;
    core::QSettingsStore m_settings;
    // The one store of the library files, in the program's folder.
    std::unique_ptr<core::DiskFileStore> m_files;
    gui::QtProgramControl m_program;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace gui
