// The text report of the route on screen.
#include "gui/mainwindow/MainWindow.h"

#include "gui/editor/EditorWindow.h"
#include "gui/services/DiskFileStore.h"
#include "gui/widgets/PictureBox.h"
#include "library/ReportFile.h"
#include "route/TextReport.h"

#include <QListWidget>
#include <QPushButton>

namespace gui {

using namespace route;

void MainWindow::connectReport()
{
    connect(saveReportButton(), &QPushButton::clicked, this, &MainWindow::writeReport);
}

void MainWindow::writeReport()
{
    const QList<QListWidgetItem *> chosen = storedNamesList()->selectedItems();
    const QString nameLine = chosen.isEmpty() ? QString() : chosen.first()->text();
    QStringList statistics;
    for (int row = 0; row < itineraryList()->count(); ++row)
        statistics << itineraryList()->item(row)->text();

    core::ProgramValues &values = *m_services.values;
    // One reading of the clock, so that the name and the first line agree.
    const QDateTime now = m_services.clock->now();
    values.currentFile = reportFileName(now);
    gui::DiskFileStore files;
    if (!library::appendReport(files, values.currentFile, reportLines(now, nameLine, statistics))) {
        // The editor is not opened on a report that is not there.
        m_services.messages->message({reportErrorMessage(values.currentFile),
                                      core::MessageService::Buttons::Ok,
                                      {},
                                      core::MessageService::Icon::Exclamation,
                                      {}});
        return;
    }

    m_services.clipboard->clear();
    m_services.clipboard->setImage(clipboardPicture()->picture());

    values.editorFile = values.currentFile;
    // Loaded once: a later report only brings the editor to the front, with the text it has.
    if (!m_editor) {
        auto window = std::make_unique<gui::EditorWindow>(m_services);
        // The drawing behind the copied picture, for printing it at the printer's resolution.
        window->setPictureDrawing(clipboardPicture()->recording());
        window->startUp();
        m_editor = std::move(window);
    }
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();

    m_services.program->beep();
}

} // namespace gui
