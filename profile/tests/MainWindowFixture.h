#pragma once

#include "Profil2.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace profile {

// The real main window on scripted services, for tests that drive it offscreen.
// A test class derives from it after QObject and calls the steps from init()/cleanup().
class MainWindowFixture
{
protected:
    common::ProgramValues m_values;
    common::ScriptedMessageService m_messages;
    common::FixedClock m_clock{QDateTime(QDate(2001, 1, 4), QTime(14, 30, 5))};
    common::MemoryClipboard m_clipboard;
    std::unique_ptr<common::QSettingsStore> m_settings;
    common::RecordingProgramControl m_program;
    std::unique_ptr<Profil2> m_window; // last, so it goes before the services it points to

    // Nothing answered or recorded yet, an empty clipboard, and the settings in a
    // fresh temporary folder. The program values are left to each test.
    void prepareServices()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_settings =
            std::make_unique<common::QSettingsStore>(m_folder->filePath(QStringLiteral("settings.ini")));
        m_messages = common::ScriptedMessageService();
        m_program = common::RecordingProgramControl();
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
        const common::Services services{&m_values,    &m_messages,      &m_clock,
                                        &m_clipboard, m_settings.get(), &m_program};
        m_window = std::make_unique<Profil2>(services);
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

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousFolder;
};

} // namespace profile
