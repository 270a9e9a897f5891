// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/DiskFileStore.h"
#include "core/QSettingsStore.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/ListLines.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MemoryClipboard.h"
#include "tests/support/RecordingProgramControl.h"
#include "tests/support/ScriptedFileDialogs.h"
#include "tests/support/ScriptedMessageService.h"

#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace gui {

// The real main window on scripted services, for tests that drive it offscreen.
// A test class derives from it after QObject and calls the steps from init()/cleanup().
class MainWindowFixture
{
protected:
    core::ScriptedMessageService m_messages;
    core::FixedClock m_clock{QDateTime(QDate(2001, 1, 4), QTime(14, 30, 5))};
    core::MemoryClipboard m_clipboard;
    std::unique_ptr<core::QSettingsStore> m_settings;
    core::RecordingProgramControl m_program;
    core::DiskFileStore m_files; // the current folder
    editor::ScriptedFileDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window; // last, so it goes before the services it points to

    // Nothing answered or recorded yet, an empty clipboard, and the settings in a
    // fresh temporary folder. The program values are left to each test.
    void prepareServices()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_settings =
            std::make_unique<core::QSettingsStore>(m_folder->filePath(QStringLiteral("settings.ini")));
        m_messages = core::ScriptedMessageService();
        m_program = core::RecordingProgramControl();
        m_dialogs = editor::ScriptedFileDialogs();
        m_clipboard.clear();
    }

    // The window reads and writes its profile files in the current folder.
    void enterTemporaryFolder()
    {
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_folder->path());
    }

    void openWindow()
    {
        const core::Services services{&m_messages, &m_clock, &m_clipboard, m_settings.get(), &m_program};
        m_window = std::make_unique<MainWindow>(services, m_files, &m_dialogs);
    }

    // The three steps above, with `locale` the default for the test: the window
    // reads and shows numbers as in that session.
    void openWindowInLocale(const QLocale &locale)
    {
        QLocale::setDefault(locale);
        prepareServices();
        enterTemporaryFolder();
        openWindow();
    }
    // closeWindow(), and the C locale the default again.
    void closeWindowAndLocale()
    {
        closeWindow();
        QLocale::setDefault(QLocale::c());
    }

    // Back to the folder the test started in; the settings go before their folder.
    void closeWindow()
    {
        m_window.reset();
        if (!m_previousFolder.isEmpty())
            QDir::setCurrent(std::exchange(m_previousFolder, QString()));
        m_settings.reset();
        m_folder.reset();
    }

    template <typename T> T *control(const char *name) const
    {
        T *widget = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // The lines of one of the window's lists, in order.
    QStringList lines(const char *list) const { return listLines(control<QListWidget>(list)); }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousFolder;
};

} // namespace gui
