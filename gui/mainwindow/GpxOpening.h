// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"
#include "core/Services.h"

#include <QObject>
#include <QString>

#include <optional>

class QMimeData;

namespace editor {
class FileDialogs;
}

namespace gpx {
struct ImportResult;
struct WalkSpeeds;
} // namespace gpx

namespace gui {

class GridTyping;
class LibraryAccess;
class MainWindowControls;
class RouteDrawing;

// GPX files in: a recorded track or a planned route becomes the route in the
// grid and is drawn, from the command line or dropped on the window.
class GpxOpening
{
public:
    GpxOpening(MainWindowControls &controls, const core::Services &services, core::FileStore &files,
               editor::FileDialogs &dialogs, RouteDrawing &drawing, GridTyping &typing,
               LibraryAccess &library);
    ~GpxOpening();
    GpxOpening(const GpxOpening &) = delete;
    GpxOpening &operator=(const GpxOpening &) = delete;

    // False, with a message and the route left as it was, when the file cannot
    // be used; false and the route as it was when "Annuler" stopped a long reading.
    bool open(const QString &path);
    // "Ouvrir GPX...": the file chosen in a dialog, opened as above; false when
    // none was chosen or it cannot be used.
    bool openFromDialog();

    // The first local .gpx file among dropped ones; empty when there is none.
    static QString droppedGpxFile(const QMimeData *mime);

    // How long a reading runs before its progress box shows.
    static constexpr int ProgressDelayMs = 500;

    // « Allures par défaut »: the kept pace is forgotten, V1 to V3 are 5, 4 and
    // 3 again and the sheet's standard column takes the standard's rates.
    void forgetPace();

private:
    // The file's route read off the event thread; nothing when it was cancelled.
    std::optional<gpx::ImportResult> import(const QByteArray &bytes, const QString &fileName);
    // « Oui » takes the walk's speeds, « Garder ces allures » also keeps them
    // with the walks kept before, « Non » leaves everything as it was.
    void offerSpeeds(const gpx::WalkSpeeds &speeds);

    MainWindowControls &m_controls;
    core::Services m_services;
    core::FileStore &m_files;
    editor::FileDialogs &m_dialogs;
    RouteDrawing &m_drawing;
    GridTyping &m_typing;
    LibraryAccess &m_library;
    bool m_reading = false; // one file at a time
    // Whether the user typed a pause point since start-up: only such a pause
    // outlives the route it was typed for.
    bool m_pausePointTyped = false;
    QMetaObject::Connection m_pauseTyping;
};

} // namespace gui
