// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/TraceliaApplication.h"

#include "core/ProgramFolder.h"
#include "gui/mainwindow/MainWindow.h"
#include "library/LibrarySwitch.h"
#include "library/ListingReadAhead.h"

namespace gui {

using namespace route;

TraceliaApplication::TraceliaApplication()
{
    // Every bare file name of the run resolves in the program's own folder.
    m_folderReady = core::enterProgramFolder();
    m_files = std::make_unique<core::DiskFileStore>();
}

TraceliaApplication::~TraceliaApplication() = default;

bool TraceliaApplication::startUp(const QString &gpxFile)
{
    // Without its own folder the library would be read and written wherever the
    // program was started from: it stops instead, having written nothing.
    if (!m_folderReady) {
        m_messages.message(core::MessageService::Box{
            QStringLiteral("Le dossier des données de Tracelia (%1) n'a pas pu être créé : le programme "
                           "s'arrête sans rien écrire.")
                .arg(core::programFolder()),
            core::MessageService::Buttons::Ok,
            {},
            core::MessageService::Icon::Exclamation,
            {}});
        return false;
    }
    // A library change that a stopped run left half made is taken back before anything lists it.
    // Under the lock: another tracelia's change in progress is not a stopped one.
    const library::Restoration restoration = library::repairAtStartUp(*m_files);
    if (!restoration.message.isEmpty())
        m_messages.message(core::MessageService::Box{restoration.message,
                                                     core::MessageService::Buttons::Ok,
                                                     {},
                                                     core::MessageService::Icon::Exclamation,
                                                     {}});
    // The lists are read while the window is built.
    library::ListingReadAhead listing(*m_files);
    const core::Services services{&m_messages, &m_clock, &m_clipboard, &m_settings, &m_program};
    m_window = std::make_unique<MainWindow>(services, *m_files);
    m_window->startUp(&listing);
    if (!gpxFile.isEmpty())
        m_window->openGpx(gpxFile);
    return true;
}

} // namespace gui
