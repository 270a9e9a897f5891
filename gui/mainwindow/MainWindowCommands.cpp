// New route, grid typing, pointer read-out and the window's small commands.
#include "gui/mainwindow/MainWindow.h"

#include "gui/widgets/Caption.h"
#include "route/HelpTexts.h"
#include "route/ProfileDrawing.h"
#include "route/ReadOut.h"
#include "route/RouteEditing.h"

#include "gui/ui/ui_profil2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include <chrono>
#include <memory>
#include <utility>

namespace gui {

using namespace route;

namespace {

// How long "Copier l'image" keeps the clipboard picture on screen.
constexpr std::chrono::milliseconds copyPause{500};

// Where "New" puts its point-count box, in twips from the screen's top-left corner.
constexpr QPoint pointCountBoxPosition{4300, 3300};

// A key that types a character into a box. Tab moves the focus and Delete
// removes; neither types anything.
bool characterKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !event->text().isEmpty();
    }
}

// The six lines of an empty profile: the two axes and the frame.
void drawEmptyFrame(core::DrawingSurface &surface)
{
    surface.line({5, 70}, {145, 70});
    surface.line({5, 5}, {5, 70});
    drawFrame(surface);
}

} // namespace

void MainWindow::connectCommands()
{
    connect(newRouteButton(), &QPushButton::clicked, this, &MainWindow::newRoute);
    connect(copyPictureButton(), &QPushButton::clicked, this, &MainWindow::copyPicture);
    connect(licenceButton(), &QPushButton::clicked, this, &MainWindow::showLicence);
    connect(helpButton(), &QPushButton::clicked, this, &MainWindow::showHelp);
    connect(defaultScalesButton(), &QPushButton::clicked, this, &MainWindow::defaultScales);
    connect(quitButton(), &QPushButton::clicked, this, &MainWindow::quit);

    connect(routeGrid(), &GridControl::keyTyped, this, &MainWindow::gridKey);
    connect(routeGrid(), &QTableWidget::currentCellChanged, this, [this] { cellChanged(); });
    connect(routeGrid(), &GridControl::focusLost, this, &MainWindow::gridFocusLost);

    connectOptions();
    connectPictures();
}

void MainWindow::connectOptions()
{
    // A box's action runs on a change of its tick by the user and by the
    // program alike, so toggled rather than clicked.
    for (QCheckBox *option :
         {gradientLabelsCheck(), pointsCheck(), distanceTicksCheck(), altitudeTicksCheck(), namesCheck(),
          circlesCheck(), frameCheck(), customScaleCheck()})
        connect(option, &QCheckBox::toggled, this, [this] { drawProfile(); });
    connect(kilometresCheck(), &QCheckBox::toggled, this, &MainWindow::selectKilometres);
    connect(metresCheck(), &QCheckBox::toggled, this, &MainWindow::selectMetres);
    // An option button redraws when it becomes the chosen one, however it was
    // chosen (click, arrow keys, an assistive tool's toggle), and on a click on
    // the one already chosen. The click that chooses one has already redrawn
    // through the change, so its end does not redraw again.
    auto redrawnByTheChange = std::make_shared<bool>(false);
    for (QRadioButton *option : verticalScaleOptions()) {
        connect(option, &QRadioButton::pressed, this, [redrawnByTheChange] { *redrawnByTheChange = false; });
        connect(option, &QRadioButton::toggled, this, [this, redrawnByTheChange](bool chosen) {
            if (!chosen)
                return;
            *redrawnByTheChange = true;
            drawProfile();
        });
        connect(option, &QRadioButton::clicked, this, [this, redrawnByTheChange] {
            if (!std::exchange(*redrawnByTheChange, false))
                drawProfile();
        });
    }

    horizontalScaleBox()->installEventFilter(this);
    verticalScaleBox()->installEventFilter(this);
}

void MainWindow::connectPictures()
{
    connect(profilePicture(), &PictureBox::mouseMovedUser, this,
            [this](QPointF position, Qt::MouseButtons) { readPointerAt(position); });
    connect(clipboardPicture(), &PictureBox::mousePressedUser, this,
            [this](QPointF, Qt::MouseButton button, Qt::MouseButtons) { image2Pressed(button); });
    // The label lets the pointer through to the picture, and shows the drawing behind its text.
    pointerReadoutLabel()->setAttribute(Qt::WA_TransparentForMouseEvents);
    pointerReadoutLabel()->setAutoFillBackground(false);
}

void MainWindow::newRoute()
{
    drawButton()->setVisible(true);
    m_gpxRouteName.clear();
    clearProfile();

    const int oldPointCount = m_pointCount;
    if (!askPointCount() || !askKeepData(oldPointCount))
        return;
    GridControl *grid = routeGrid();
    grid->setRows(m_pointCount + 1);
    for (int row = 1; row <= m_pointCount; ++row)
        grid->setCellText(row, 0, QString::number(row));
}

// Empty lists, and the bare axes and frame on the profile and on the scale sheet.
void MainWindow::clearProfile()
{
    ProfileSurfaces drawing = surfaces();
    core::DrawingSurface *sheet = drawing.sheet ? drawing.sheet() : nullptr;
    if (sheet) {
        sheet->setMillimetreScale();
        sheet->setUserScale(150, 75);
    }
    itineraryList()->clear();
    summaryList()->clear();
    if (sheet)
        sheet->erase();
    if (drawing.image1) {
        drawing.image1->erase();
        drawEmptyFrame(*drawing.image1);
    }
    if (sheet)
        drawEmptyFrame(*sheet);
}

// The new point count. False when the box was cancelled: the program then ends.
bool MainWindow::askPointCount()
{
    const QString reply = m_services.messages->input(
        {QStringLiteral("Nombre de Points ? "), QStringLiteral("Traçé d'un profil"),
         QString::number(routeGrid()->rowCount() - 1), pointCountBoxPosition, false});
    const PointCountAnswer parsed = readPointCount(reply);
    if (parsed.cancelledAnswer) {
        endProgram();
        return false;
    }
    // The route tables hold MaxPoints points: a larger answer is brought down, and said so.
    if (parsed.broughtDown)
        m_services.messages->message(pointCountCutMessage());
    m_pointCount = parsed.points;
    itineraryList()->addItem(QStringLiteral("Nombre de points = ") + QString::number(m_pointCount));
    return true;
}

// Whether the points typed stay: on No their cells are blanked. False when the
// box was cancelled: the program then ends.
bool MainWindow::askKeepData(int oldPointCount)
{
    const auto keepData =
        m_services.messages->message({QStringLiteral("Voulez-vous conserver les données ? "),
                                      core::MessageService::Buttons::YesNoCancel,
                                      QString(),
                                      core::MessageService::Icon::None,
                                      {}});
    if (keepData == core::MessageService::Answer::Cancel) {
        endProgram();
        return false;
    }
    if (keepData == core::MessageService::Answer::No) {
        GridControl *grid = routeGrid();
        grid->setRows(oldPointCount + 1);
        for (int column = 0; column <= 3; ++column) {
            for (int row = 1; row <= oldPointCount; ++row)
                grid->setCellText(row, column, QStringLiteral(" "));
        }
    }
    return true;
}

void MainWindow::gridKey(int code)
{
    saveRouteButton()->setVisible(true);
    m_cellBuffer = cellTextAfterKey(m_cellBuffer, code);
    // Headings are not typed into.
    GridControl *grid = routeGrid();
    if (grid->currentRow() >= 1 && grid->currentColumn() >= 1)
        grid->setCellText(grid->currentRow(), grid->currentColumn(), m_cellBuffer);
}

void MainWindow::cellChanged()
{
    m_cellBuffer.clear();
}

void MainWindow::gridFocusLost()
{
    // Only a move of the focus inside the window: leaving the window for
    // another one, or for a message box, is no loss of focus for the grid.
    const QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != window())
        return;
    drawButton()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::copyPicture()
{
    PictureBox *image2 = clipboardPicture();
    image2->show();
    image2->raise();
    // Painted now: the pause below lets no event through.
    image2->repaint();
    m_services.clipboard->clear();
    m_services.clipboard->setImage(image2->picture());
    QThread::msleep(static_cast<unsigned long>(copyPause.count()));
    image2->hide();
    m_services.messages->message(
        QStringLiteral("L'image de cet itinéraire a été placée dans votre presse-papiers"));
}

void MainWindow::showLicence()
{
    m_services.messages->message(licenceNotice(m_services.settings->text(core::Setting::ContactEmail)));
}

void MainWindow::showHelp()
{
    m_services.messages->message(helpText(m_services.settings->text(core::Setting::ContactEmail)));
}

void MainWindow::defaultScales()
{
    if (customScaleCheck()->isChecked()) {
        horizontalScaleBox()->setVisible(true);
        verticalScaleBox()->setVisible(true);
        lowAltitudeBox()->setVisible(true);
        horizontalScaleBox()->setText(QStringLiteral("28000"));
        verticalScaleBox()->setText(QStringLiteral("2700"));
        lowAltitudeBox()->setText(QStringLiteral("800"));
        highAltitudeBox()->setText(QStringLiteral("2650"));
    } else {
        horizontalScaleBox()->setText(QStringLiteral("000"));
        verticalScaleBox()->setText(QStringLiteral("00"));
        lowAltitudeBox()->setText(QStringLiteral("00"));
        highAltitudeBox()->setText(QStringLiteral("00"));
    }
}

void MainWindow::quit()
{
    endProgram();
}

void MainWindow::selectKilometres(bool ticked)
{
    // Setting the other box runs its own action, which finds the pair consistent.
    if (ticked)
        metresCheck()->setChecked(false);
    else
        metresCheck()->setChecked(true);
}

void MainWindow::selectMetres(bool ticked)
{
    if (ticked)
        kilometresCheck()->setChecked(false);
    else
        kilometresCheck()->setChecked(true);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == horizontalScaleBox() || watched == verticalScaleBox()) &&
        event->type() == QEvent::KeyPress && characterKey(static_cast<QKeyEvent *>(event))) {
        // Ticking the box redraws at once, before the key reaches the box.
        customScaleCheck()->setChecked(true);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::readPointerAt(QPointF position)
{
    const PointerReadout readout = readPointer(position, m_state.scales);
    QLabel *label = pointerReadoutLabel();
    if (!readout.visible) {
        label->hide();
        return;
    }
    label->show();
    PictureBox *image1 = profilePicture();
    if (image1->cursor().shape() != Qt::CrossCursor)
        image1->setCursor(Qt::CrossCursor);
    label->move(unitsToPixelPosition(readout.position, image1->contentsRect(), image1->scaleSize()));
    gui::setCaption(label, readout.caption);
}

void MainWindow::image2Pressed(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        clipboardPicture()->hide();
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
        pointerReadoutLabel()->hide();
    QWidget::mouseMoveEvent(event);
}

} // namespace gui
