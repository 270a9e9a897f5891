#include "gui/mainwindow/MainWindow.h"

#include "core/TextValues.h"
#include "core/Twips.h"
#include "gui/mainwindow/GpxOpening.h"
#include "gui/mainwindow/GridTyping.h"
#include "gui/mainwindow/LibraryAccess.h"
#include "gui/mainwindow/MainWindowControls.h"
#include "gui/mainwindow/ReportWriting.h"
#include "gui/mainwindow/RouteCommands.h"
#include "gui/mainwindow/RouteDrawing.h"
#include "gui/widgets/Caption.h"
#include "gui/widgets/GridControl.h"
#include "gui/widgets/PictureBox.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

namespace gui {

namespace {

struct SamplePoint
{
    const char *name;
    double altitude;
    double distance;
};

// The route shown at the first start, before anything is stored.
constexpr SamplePoint samplePoints[] = {
    {"M Parc ", 1470, 0},  {"Suyen", 1600, 1.5}, {"Peyre", 2295, 6.5},
    {"Camplano", 2140, 1}, {"Pas", 2000, 5},     {"Sallent", 1305, 6},
};

} // namespace

MainWindow::MainWindow(const core::Services &services, core::FileStore &files, QWidget *parent)
    : QWidget(parent), m_services(services), m_controls(std::make_unique<MainWindowControls>(this))
{
    MainWindowControls &controls = *m_controls;
    // The designed place, for when the window is restored from maximised.
    move(core::toPixels(600), core::toPixels(795));
    setWindowIcon(QIcon(QStringLiteral(":/tracelia/tracelia.png")));
    // The four scale boxes have the plainer look of their design: no border.
    for (QLineEdit *box : {controls.horizontalScaleBox(), controls.verticalScaleBox(),
                           controls.lowAltitudeBox(), controls.highAltitudeBox()})
        box->setFrame(false);
    setMouseTracking(true);
    // Each list holds one line per item: lines of one height need no measuring,
    // which keeps a large library quick to list.
    for (QListWidget *list : {controls.itineraryList(), controls.summaryList(), controls.storedRoutesList(),
                              controls.storedNamesList()})
        list->setUniformItemSizes(true);
    // The start-up caption fits its text, as every caption set later does: its
    // own background colour would otherwise show as a band past the words.
    gui::setCaption(controls.routeFileLabel(), controls.routeFileLabel()->text());
    // The white twin is the picture the report copies: the editor prints it again from its calls.
    controls.clipboardPicture()->setRecording(true);
    setAcceptDrops(true);

    m_typing = std::make_unique<GridTyping>(*controls.routeGrid());
    m_drawing = std::make_unique<RouteDrawing>(controls, *m_typing);
    m_library = std::make_unique<LibraryAccess>(controls, services, files, *m_drawing, this);
    m_commands = std::make_unique<RouteCommands>(
        controls, services, *m_drawing, *m_typing, *m_library, [this] { endProgram(); }, this);
    m_gpx = std::make_unique<GpxOpening>(controls, services, files, *m_drawing, *m_typing, *m_library);
    m_report = std::make_unique<ReportWriting>(controls, services, files);
}

MainWindow::~MainWindow()
{
    // The parts go before the controls they reach.
    m_report.reset();
    m_gpx.reset();
    m_commands.reset();
    m_library.reset();
    m_drawing.reset();
    m_typing.reset();
}

void MainWindow::startUp()
{
    showMaximized();

    MainWindowControls &controls = *m_controls;
    controls.departureHoursBox()->setText(QStringLiteral("9"));
    controls.departureMinutesBox()->setText(QStringLiteral("0"));
    controls.gentleSpeedBox()->setText(QStringLiteral("5"));
    controls.mediumSpeedBox()->setText(QStringLiteral("4"));
    controls.steepSpeedBox()->setText(QStringLiteral("3"));
    fillSampleRoute();

    m_library->listLibrary();
}

void MainWindow::fillSampleRoute()
{
    GridControl *grid = m_controls->routeGrid();
    grid->setColumnCount(4);
    const int widths[] = {300, 1400, 700, 900};
    for (int column = 0; column < 4; ++column)
        grid->setColumnWidthTwips(column, widths[column]);
    grid->setRows(7);
    grid->setCellText(0, 1, QStringLiteral("NOM"));
    grid->setCellText(0, 2, QStringLiteral("Alt.(m)"));
    grid->setCellText(0, 3, QStringLiteral("Dist.(km)"));
    int row = 1;
    for (const SamplePoint &point : samplePoints) {
        grid->setCellText(row, 0, QString::number(row));
        grid->setCellText(row, 1, QString::fromUtf8(point.name));
        grid->setCellText(row, 2, core::generalNumber(point.altitude));
        grid->setCellText(row, 3, core::generalNumber(point.distance));
        ++row;
    }
}

const route::RouteState &MainWindow::state() const
{
    return m_drawing->state();
}

route::RouteState &MainWindow::state()
{
    return m_drawing->state();
}

int MainWindow::pointCount() const
{
    return m_drawing->pointCount();
}

void MainWindow::setPointCount(int points)
{
    m_drawing->setPointCount(points);
}

void MainWindow::drawProfile()
{
    m_drawing->draw();
}

void MainWindow::writeReport()
{
    m_report->writeReport();
}

bool MainWindow::openGpx(const QString &path)
{
    return m_gpx->open(path);
}

const QString &MainWindow::cellBuffer() const
{
    return m_typing->typed();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The hidden windows would keep the program alive: closing this one ends it.
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (!m_report->editorMayEnd()) {
        event->ignore();
        return;
    }
    m_services.program->endProgram();
}

// Every way the main window ends the program first lets the editor offer a
// text typed there for saving, so that it is not lost with the program.
void MainWindow::endProgram()
{
    if (m_report->editorMayEnd())
        m_services.program->endProgram();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_library)
        m_library->refreshLibrary();
    return QWidget::event(event);
}

// Presses and moves reach the window from its background, and also from
// controls that pass them on; only the background counts.
void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint())) {
        endProgram();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!childAt(event->position().toPoint()))
        m_controls->pointerReadoutLabel()->hide();
    QWidget::mouseMoveEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!GpxOpening::droppedGpxFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString file = GpxOpening::droppedGpxFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that a message box does not hold up
    // the program the file came from.
    QTimer::singleShot(0, this, [this, file] { openGpx(file); });
}

} // namespace gui
