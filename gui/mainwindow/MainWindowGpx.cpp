// GPX files in: a recorded track or a planned route becomes the route in the
// grid, from the command line or dropped on the window.
#include "gui/mainwindow/MainWindow.h"

#include "gui/widgets/GridControl.h"

#include "core/TextValues.h"
#include "gpx/GpxImport.h"
#include "gui/services/DiskFileStore.h"
#include "gui/widgets/Caption.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace gui {

namespace {

// The first local .gpx file among the dropped ones.
QString droppedGpxFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1StringView(".gpx"), Qt::CaseInsensitive))
            return url.toLocalFile();
    }
    return QString();
}

} // namespace

void MainWindow::connectGpx()
{
    setAcceptDrops(true);
}

bool MainWindow::openGpx(const QString &path)
{
    gui::DiskFileStore files;
    const gpx::ImportResult result = gpx::readGpxFile(files, path);
    if (!result.route) {
        // The route on screen stays as it was.
        m_services.messages->message({result.error,
                                      core::MessageService::Buttons::Ok,
                                      QString(),
                                      core::MessageService::Icon::Exclamation,
                                      {}});
        return false;
    }

    // As "New" with "No" to keeping the data: every row is the file's.
    const QList<route::RoutePoint> &points = result.route->route.points;
    const bool metres = metresCheck()->isChecked();
    GridControl *grid = routeGrid();
    grid->setRows(int(points.size()) + 1);
    for (int row = 1; row <= points.size(); ++row) {
        const route::RoutePoint &point = points[row - 1];
        grid->setCellText(row, 0, QString::number(row));
        grid->setCellText(row, 1, point.name);
        grid->setCellText(row, 2, QString::number(std::lround(point.altitude)));
        // Legs to the metre, in the unit the grid is read in.
        grid->setCellText(row, 3,
                          metres ? QString::number(std::llround(point.legKm * 1000.0))
                                 : core::generalNumber(point.legKm));
    }
    m_pointCount = int(points.size());
    m_gpxRouteName = result.route->name;
    m_cellBuffer.clear();
    gui::setCaption(routeFileLabel(), QFileInfo(path).fileName());
    saveRouteButton()->setVisible(true);
    drawProfile();
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedGpxFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString file = droppedGpxFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that a message box does not hold up
    // the program the file came from.
    QTimer::singleShot(0, this, [this, file] { openGpx(file); });
}

} // namespace gui
