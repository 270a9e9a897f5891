// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/MainWindow.h"

#include "core/TextValues.h"
#include "core/Twips.h"
#include "gui/editor/QtFileDialogs.h"
#include "gui/mainwindow/GpxOpening.h"
#include "gui/mainwindow/GridTyping.h"
#include "gui/mainwindow/KeptSettings.h"
#include "gui/mainwindow/LibraryAccess.h"
#include "gui/mainwindow/MainMenu.h"
#include "gui/mainwindow/MainWindowControls.h"
#include "gui/mainwindow/ReportWriting.h"
#include "gui/mainwindow/RouteChanges.h"
#include "gui/mainwindow/RouteCommands.h"
#include "gui/mainwindow/RouteDrawing.h"
#include "gui/ui/WindowIcons.h"
#include "gui/widgets/Caption.h"
#include "gui/widgets/GridControl.h"
#include "gui/widgets/PictureBox.h"
#include "gui/widgets/SettledScrollArea.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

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

MainWindow::MainWindow(const core::Services &services, core::FileStore &files, editor::FileDialogs *dialogs,
                       QWidget *parent)
    : QWidget(parent), m_form(new QWidget), m_messages(*services.messages, this),
      m_services(core::withMessages(services, m_messages)),
      m_ownDialogs(dialogs ? nullptr : std::make_unique<QtFileDialogs>(this)),
      m_controls(std::make_unique<MainWindowControls>(m_form)),
      m_changes(new RouteChanges(*m_controls, m_messages, this)),
      m_kept(std::make_unique<KeptSettings>(*m_controls, *services.settings, *this))
{
    placeForm();
    MainWindowControls &controls = *m_controls;
    // The designed place, for when the window is restored from maximised.
    move(core::toPixels(600), core::toPixels(795));
    setWindowIcon(QIcon(QPixmap::fromImage(windows::traceliaIcon())));
    // The four scale boxes have the plainer look of their design: no border.
    for (QLineEdit *box : {controls.horizontalScaleBox(), controls.verticalScaleBox(),
                           controls.lowAltitudeBox(), controls.highAltitudeBox()})
        box->setFrame(false);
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

    const core::Services &own = m_services;
    m_typing = std::make_unique<GridTyping>(*controls.routeGrid());
    m_drawing = std::make_unique<RouteDrawing>(controls, *m_typing);
    m_library = std::make_unique<LibraryAccess>(controls, own, files, *m_drawing, this);
    m_commands = std::make_unique<RouteCommands>(
        controls, own, *m_drawing, *m_typing, *m_library, *m_changes, [this] { return endProgram(); }, this);
    // GPX files are chosen through the menu, which keeps them among the recent files.
    m_menu = std::make_unique<MainMenu>(controls, own, files, dialogs ? *dialogs : *m_ownDialogs, *m_library,
                                        this);
    m_gpx = std::make_unique<GpxOpening>(controls, own, files, m_menu->gpxDialogs(), *m_drawing, *m_typing,
                                         *m_library);
    m_menu->setGpxOpening(*m_gpx);
    m_menu->setDrawing(*m_drawing);
    m_report = std::make_unique<ReportWriting>(controls, own, files, *m_drawing, *m_library,
                                               [this](QWidget *asking) { return routeMayEnd(asking); });

    connect(controls.openGpxButton(), &QPushButton::clicked, this, &MainWindow::openGpxFromDialog);
    // Above the scrolling area: the form keeps its places below the menu.
    layout()->setMenuBar(m_menu->menuBar());
}

// The form keeps its designed size and place at the top left; where the screen
// is smaller, scroll bars reach the rest.
void MainWindow::placeForm()
{
    setObjectName(m_form->objectName());
    setWindowTitle(m_form->windowTitle());
    setPalette(m_form->palette());
    setAutoFillBackground(true);
    QRect extent;
    for (QWidget *control : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        extent |= control->geometry();
    m_form->setFixedSize(extent.right() + 1, extent.bottom() + 1);

    auto *area = new SettledScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(m_form);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);

    // Presses and moves on the form's background are the window's own.
    m_form->setMouseTracking(true);
    m_form->installEventFilter(this);
    setMouseTracking(true);
}

MainWindow::~MainWindow()
{
    // The parts go before the controls they reach.
    m_menu.reset();
    m_report.reset();
    m_gpx.reset();
    m_commands.reset();
    m_library.reset();
    m_drawing.reset();
    m_typing.reset();
}

void MainWindow::startUp(library::ListingReadAhead *listing)
{
    m_kept->placeWindow();
    showMaximized();

    MainWindowControls &controls = *m_controls;
    controls.departureHoursBox()->setText(QStringLiteral("9"));
    controls.departureMinutesBox()->setText(QStringLiteral("0"));
    controls.gentleSpeedBox()->setText(QStringLiteral("5"));
    controls.mediumSpeedBox()->setText(QStringLiteral("4"));
    controls.steepSpeedBox()->setText(QStringLiteral("3"));
    m_kept->restoreValues();
    fillSampleRoute();
    // Until a stored route replaces it, the sample is the route: "Traçé" draws it.
    m_drawing->setPointCount(int(std::size(samplePoints)));
    m_changes->markUnchanged();

    if (listing)
        m_library->listReadAhead(*listing);
    else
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
    // Legs in the unit the grid is read in, which the last run may have left at "Mètres".
    const double legUnit = m_controls->metresCheck()->isChecked() ? 1000 : 1;
    int row = 1;
    for (const SamplePoint &point : samplePoints) {
        grid->setCellText(row, 0, QString::number(row));
        grid->setCellText(row, 1, QString::fromUtf8(point.name));
        grid->setCellText(row, 2, core::generalNumber(point.altitude));
        grid->setCellText(row, 3, core::generalNumber(point.distance * legUnit));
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
    return m_menu->openGpx(path);
}

bool MainWindow::openGpxFromDialog()
{
    return m_menu->openGpxFromDialog();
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
    // An end under way closes every window: it has asked already.
    if (!m_ending && !endProgram())
        event->ignore();
}

// Nothing is lost without a question: first a route changed since it was
// loaded or stored, then a text typed in the editor.
bool MainWindow::endProgram()
{
    if (!m_changes->mayDiscard(this) || !m_report->editorMayEnd())
        return false;
    windUp();
    m_services.program->endProgram();
    return true;
}

// The editor's and its about window's ends: the editor has asked about its text.
bool MainWindow::routeMayEnd(QWidget *asking)
{
    if (!m_changes->mayDiscard(asking))
        return false;
    windUp();
    return true;
}

void MainWindow::windUp()
{
    m_ending = true;
    m_kept->keepChanges();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_library)
        m_library->refreshLibrary();
    return QWidget::event(event);
}

// Presses and moves reach the window from its background, and also from
// controls that pass them on; only the background counts.
bool MainWindow::onBackground(QPoint inForm) const
{
    return !m_form->rect().contains(inForm) || !m_form->childAt(inForm);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint inForm = mouse->position().toPoint();
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton &&
            onBackground(inForm)) {
            endProgram();
            return true;
        }
        if (event->type() == QEvent::MouseMove && onBackground(inForm))
            m_controls->pointerReadoutLabel()->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton &&
        onBackground(m_form->mapFrom(this, event->position().toPoint()))) {
        endProgram();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (onBackground(m_form->mapFrom(this, event->position().toPoint())))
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
