#include "gui/mainwindow/ReportWriting.h"

#include "gui/editor/EditorWindow.h"
#include "gui/mainwindow/MainWindowControls.h"
#include "gui/widgets/ListLines.h"
#include "gui/widgets/PictureBox.h"
#include "library/ReportFile.h"
#include "route/TextReport.h"

#include <QListWidget>
#include <QPushButton>

namespace gui {

using namespace route;

ReportWriting::ReportWriting(MainWindowControls &controls, const core::Services &services,
                             core::FileStore &files)
    : m_controls(controls), m_services(services), m_files(files)
{
    QObject::connect(controls.saveReportButton(), &QPushButton::clicked, [this] { writeReport(); });
}

ReportWriting::~ReportWriting() = default;

void ReportWriting::writeReport()
{
    const QList<QListWidgetItem *> chosen = m_controls.storedNamesList()->selectedItems();
    const QString nameLine = chosen.isEmpty() ? QString() : chosen.first()->text();
    const QStringList statistics = listLines(m_controls.itineraryList());

    // One reading of the clock, so that the name and the first line agree.
    const QDateTime now = m_services.clock->now();
    const QString fileName = reportFileName(now);
    if (!library::appendReport(m_files, fileName, reportLines(now, nameLine, statistics))) {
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
        m_editor->startUp({fileName, image, picture->recording()});
    }
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();

    m_services.program->beep();
}

bool ReportWriting::editorMayEnd()
{
    return !m_editor || m_editor->mayEnd();
}

} // namespace gui
