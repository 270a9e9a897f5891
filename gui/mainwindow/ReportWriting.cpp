// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/ReportWriting.h"

#include "core/TextValues.h"
#include "gpx/WalkerPace.h"
#include "gui/editor/EditorWindow.h"
#include "gui/mainwindow/LibraryAccess.h"
#include "gui/mainwindow/MainWindowControls.h"
#include "gui/mainwindow/RouteDrawing.h"
#include "gui/widgets/ListLines.h"
#include "gui/widgets/PictureBox.h"
#include "library/LibraryFiles.h"
#include "library/ReportFile.h"
#include "route/TextReport.h"

#include <QLineEdit>
#include <QListWidget>

#include <QPushButton>
#include <algorithm>

namespace gui {

using namespace route;

ReportWriting::ReportWriting(MainWindowControls &controls, const core::Services &services,
                             core::FileStore &files, const RouteDrawing &drawing,
                             const LibraryAccess &library, std::function<bool(QWidget *asking)> programMayEnd)
    : m_controls(controls), m_services(services), m_files(files), m_drawing(drawing), m_library(library),
      m_programMayEnd(std::move(programMayEnd))
{
    QObject::connect(controls.saveReportButton(), &QPushButton::clicked, [this] { writeReport(); });
}

// Defined here because the header only forward-declares EditorWindow, and destroying the
// unique_ptr needs the complete type.
ReportWriting::~ReportWriting() = default;

void ReportWriting::writeReport()
{
    const QList<QListWidgetItem *> chosen = m_controls.storedNamesList()->selectedItems();
    const QString nameLine = chosen.isEmpty() ? QString() : chosen.first()->text();
    const QStringList itinerary = listLines(m_controls.itineraryList());
    const QStringList summary = listLines(m_controls.summaryList());

    // One reading of the clock, so that the name and the first line agree.
    const QDateTime now = m_services.clock->now();
    const QString fileName = reportFileName(now);
    const QStringList lines = reportLines(now, nameLine, itinerary, summary, sheetSettings(nameLine));
    if (!library::appendReport(m_files, fileName, lines)) {
        // The editor is not opened on a report that is not there.
        m_services.messages->message({reportErrorMessage(fileName),
                                      core::MessageService::Buttons::Ok,
                                      {},
                                      core::MessageService::Icon::Exclamation,
                                      {}});
        return;
    }

    PictureBox *picture = m_controls.clipboardPicture();
    const QImage image = picture->picture();
    m_services.clipboard->clear();
    m_services.clipboard->setImage(image);

    // Loaded once: a later report only brings the editor to the front, with the text it has.
    if (!m_editor) {
        m_editor = std::make_unique<EditorWindow>(m_services);
        m_editor->setProgramEndCheck(m_programMayEnd);
        m_editor->startUp({fileName, image, picture->recording()});
    }
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();

    m_services.program->beep();
}

route::SheetSettings ReportWriting::sheetSettings(const QString &nameLine) const
{
    route::SheetSettings settings;
    // A GPX track's name, else the stored route's, without the date it was stored at.
    settings.title = m_library.offeredName();
    if (settings.title.isEmpty())
        settings.title = library::lineTail(nameLine).section(QStringLiteral(" -> "), 0, 0);
    const route::RouteState &state = m_drawing.state();
    settings.departureTime = state.departureTime;
    settings.speeds = {state.gentleSpeed, state.mediumSpeed, state.steepSpeed};
    settings.pauseMinutes = state.pauseMinutes;
    settings.pausePoint = int(std::clamp(core::numericValue(m_controls.pausePointBox()->text()), 0.0, 1e6));
    settings.itinerary = state.itinerary;
    settings.start = m_drawing.startPosition();
    // The walker's kept pace times the sheet's DIN 33466 column; a damaged one is none.
    if (const std::optional<gpx::WalkerPace> pace =
            gpx::WalkerPace::fromText(m_services.settings->text(core::Setting::WalkerPace)))
        settings.keptRates = pace->keptRates();
    return settings;
}

bool ReportWriting::editorMayEnd()
{
    // Before the first report there is no editor, so nothing holds the program back; afterwards
    // the editor's own answer decides.
    return !m_editor || m_editor->mayEnd();
}

} // namespace gui
