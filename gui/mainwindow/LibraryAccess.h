// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"
#include "core/Services.h"
#include "library/ListingReadAhead.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace gui {

class LibraryWindow;
class MainWindowControls;
class RouteDrawing;

// The main window's access to the stored routes: the two lists, picking a
// route into the grid, saving the route on screen, following changes made by
// the library window or by another tracelia, and opening the library window.
class LibraryAccess : public QObject
{
    Q_OBJECT

public:
    LibraryAccess(MainWindowControls &controls, const core::Services &services, core::FileStore &files,
                  RouteDrawing &drawing, QWidget *mainWindow);
    ~LibraryAccess() override;

    // "Fichiers": both lists from the files, the last stored route picked.
    void listLibrary();
    // The same from a listing read ahead while the window was being built.
    void listReadAhead(library::ListingReadAhead &listing);
    void pickRoute(int index);
    void pickName(int index);
    // "Enregist": the route the grid shows becomes a new stored route.
    void saveRoute();
    // The main window is active again: the lists follow the files, which
    // another tracelia may have changed, without picking a route.
    void refreshLibrary();
    void openForDeletion();
    void openForRenaming();

    // The name offered when the route is saved (a GPX track's); empty for none.
    void offerName(const QString &name) { m_offeredName = name; }
    const QString &offeredName() const { return m_offeredName; }

private:
    void showListing(std::optional<library::ListingText> read, const QString &refusal);
    void showFailure(const QString &text);
    LibraryWindow *libraryWindow();

    MainWindowControls &m_controls;
    core::Services m_services;
    core::FileStore &m_files;
    RouteDrawing &m_drawing;
    QWidget *m_mainWindow;
    // Loaded the first time "Supprimer" or "Renommer" opens it, then only shown or hidden.
    std::unique_ptr<LibraryWindow> m_libraryWindow;
    QString m_offeredName;
    QString m_listedStamp; // the list files as last listed: sizes and times
};

} // namespace gui
