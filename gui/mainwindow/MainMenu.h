// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"
#include "core/Services.h"
#include "editor/FileDialogs.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace gui {

class EditorWindow;
class GpxOpening;
class LibraryAccess;
class MainWindowControls;
class RouteDrawing;

// The main window's menu bar: « Fichier », « Itinéraire », « Affichage » and
// « Aide ». An item with a button runs the button's command, and is disabled
// while the button is hidden or disabled. The recent files and the display
// size are the menu's own, kept in the settings.
//
// The recent files (core::Setting::RecentFiles) are one entry a line, newest
// first, at most MaxRecentFiles: "gpx:" and the file's absolute path, or
// "route:" and the stored route's name line ("05 : Pic du Midi"), which holds
// its number and its name.
class MainMenu : public QObject, private editor::FileDialogs
{
    Q_OBJECT

public:
    // dialogs: the window's file dialogs, which the GPX files are chosen in.
    MainMenu(MainWindowControls &controls, const core::Services &services, core::FileStore &files,
             editor::FileDialogs &dialogs, LibraryAccess &library, QWidget *window);
    ~MainMenu() override;

    static constexpr int MaxRecentFiles = 8;

    QMenuBar *menuBar() const { return m_menuBar; }
    // The dialogs GpxOpening chooses its files in: the window's, through the
    // menu, which keeps the file chosen for the recent files.
    editor::FileDialogs &gpxDialogs() { return *this; }
    // GpxOpening is made after the menu, whose dialogs it takes.
    void setGpxOpening(GpxOpening &gpx) { m_gpx = &gpx; }
    // « Retour » walks a GPX track's own climb back with the route.
    void setDrawing(RouteDrawing &drawing) { m_drawing = &drawing; }

    // As GpxOpening's; a file opened joins the recent files.
    bool openGpx(const QString &path);
    bool openGpxFromDialog();

    // Before the QApplication is made: the display size stored becomes
    // QT_SCALE_FACTOR, unless the user has set that variable. 100 % and a
    // stored text that is none of the menu's sizes set nothing.
    static void applyDisplayScale(const core::Settings &settings);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // editor::FileDialogs
    std::optional<QString> openFileName(const Request &request) override;
    std::optional<QString> saveFileName(const Request &request) override;

    void buildFileMenu();
    void buildRouteMenu();
    void buildDisplayMenu();
    void buildHelpMenu();
    // « Retour »: the grid's route walked back, then drawn.
    void reverseRoute();
    // « Exporter GPX... »: the route drawn from a GPX file, with its times, into a GPX file.
    void exportGpx();
    // Asked when the file chosen is there already: true to replace it.
    bool mayReplace(const QString &path);
    // An item that runs the button's command and follows its state.
    QAction *buttonItem(QMenu *menu, const QString &text, QPushButton *button);
    void followButton(QAction *item, QPushButton *button);

    QStringList storedRecentFiles() const;
    void storeRecentFiles(const QStringList &entries);
    void remember(const QString &entry);
    void forget(const QString &entry);
    void showRecentFiles();
    void openRecent(const QString &entry);
    void openStoredRoute(const QString &nameLine);
    void watchRoutePicks();
    void routePicked(int index);

    void printSheet();
    EditorWindow *reportEditor(const QList<EditorWindow *> &before);
    void showAbout();
    void chooseDisplayScale(int percent);

    MainWindowControls &m_controls;
    core::Services m_services;
    core::FileStore &m_files;
    editor::FileDialogs &m_dialogs;
    LibraryAccess &m_library;
    GpxOpening *m_gpx = nullptr;
    RouteDrawing *m_drawing = nullptr;
    QWidget *m_window;
    QMenuBar *m_menuBar; // the window's child, in its layout
    QMenu *m_recentMenu = nullptr;
    // The items that follow a button, and the button.
    QList<std::pair<QAction *, QPushButton *>> m_followers;
    std::optional<QString> m_chosenGpx; // the last file the dialog answered
    // The lists were read anew: their next pick is the listing's, not the user's.
    bool m_listingPick = false;
    QPointer<EditorWindow> m_editor; // the report's editor, once known
};

} // namespace gui
