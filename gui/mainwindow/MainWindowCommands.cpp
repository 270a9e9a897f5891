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
    connect(ui->Commande9, &QPushButton::clicked, this, &MainWindow::newRoute);
    connect(ui->Commande1, &QPushButton::clicked, this, &MainWindow::copyPicture);
    connect(ui->Commande10, &QPushButton::clicked, this, &MainWindow::showLicence);
    connect(ui->Commande3, &QPushButton::clicked, this, &MainWindow::showHelp);
    connect(ui->Commande4, &QPushButton::clicked, this, &MainWindow::defaultScales);
    connect(ui->Commande7, &QPushButton::clicked, this, &MainWindow::quit);

    connect(ui->Grille1, &GridControl::keyTyped, this, &MainWindow::gridKey);
    connect(ui->Grille1, &QTableWidget::currentCellChanged, this, [this] { cellChanged(); });
    connect(ui->Grille1, &GridControl::focusLost, this, &MainWindow::gridFocusLost);

    // A box's action runs on a change of its tick by the user and by the
    // program alike, so toggled rather than clicked.
    for (QCheckBox *option :
         {ui->Coche1, ui->Coche2, ui->Coche3, ui->Coche4, ui->Coche7, ui->Coche8, ui->Coche10, ui->Coche5})
        connect(option, &QCheckBox::toggled, this, [this] { drawProfile(); });
    connect(ui->Coche11, &QCheckBox::toggled, this, &MainWindow::selectKilometres);
    connect(ui->Coche12, &QCheckBox::toggled, this, &MainWindow::selectMetres);
    // An option button redraws when it becomes the chosen one, however it was
    // chosen (click, arrow keys, an assistive tool's toggle), and on a click on
    // the one already chosen. The click that chooses one has already redrawn
    // through the change, so its end does not redraw again.
    auto redrawnByTheChange = std::make_shared<bool>(false);
    for (QRadioButton *option : {ui->Option1, ui->Option2, ui->Option3, ui->Option4, ui->Option5}) {
        connect(option, &QRadioButton::pressed, this,
                [redrawnByTheChange] { *redrawnByTheChange = false; });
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

    ui->Texte1->installEventFilter(this);
    ui->Texte2->installEventFilter(this);

    connect(ui->Image1, &PictureBox::mouseMovedUser, this,
            [this](QPointF position, Qt::MouseButtons) { readPointerAt(position); });
    connect(ui->Image2, &PictureBox::mousePressedUser, this,
            [this](QPointF, Qt::MouseButton button, Qt::MouseButtons) { image2Pressed(button); });
    // The label lets the pointer through to the picture, and shows the drawing behind its text.
    ui->Etiquette21->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->Etiquette21->setAutoFillBackground(false);
}

void MainWindow::newRoute()
{
    ui->Commande2->setVisible(true);
    m_gpxRouteName.clear();

    ProfileSurfaces drawing = surfaces();
    core::DrawingSurface *sheet = drawing.sheet ? drawing.sheet() : nullptr;
    if (sheet) {
        sheet->setMillimetreScale();
        sheet->setUserScale(150, 75);
    }
    ui->Liste1->clear();
    ui->Liste2->clear();
    if (sheet)
        sheet->erase();
    if (drawing.image1) {
        drawing.image1->erase();
        drawEmptyFrame(*drawing.image1);
    }
    if (sheet)
        drawEmptyFrame(*sheet);

    const int oldName = m_state.pointCount;
    GridControl *grid = ui->Grille1;
    const QString reply = m_services.messages->input(
        {QStringLiteral("Nombre de Points ? "), QStringLiteral("Traçé d'un profil"),
         QString::number(grid->rowCount() - 1), pointCountBoxPosition, false});
    const PointCountAnswer parsed = readPointCount(reply);
    if (parsed.cancelledAnswer) {
        m_services.program->endProgram();
        return;
    }
    // The route tables hold MaxPoints points: a larger answer is brought down, and said so.
    if (parsed.broughtDown)
        m_services.messages->message(pointCountCutMessage());
    m_state.pointCount = parsed.points;
    ui->Liste1->addItem(QStringLiteral("Nombre de points = ") + QString::number(m_state.pointCount));

    const auto keepData = m_services.messages->message({QStringLiteral("Voulez-vous conserver les données ? "),
                                                      core::MessageService::Buttons::YesNoCancel,
                                                      QString(),
                                                      core::MessageService::Icon::None,
                                                      {}});
    if (keepData == core::MessageService::Answer::Cancel) {
        m_services.program->endProgram();
        return;
    }
    if (keepData == core::MessageService::Answer::No) {
        grid->setRows(oldName + 1);
        for (int column = 0; column <= 3; ++column) {
            for (int row = 1; row <= oldName; ++row)
                grid->setCellText(row, column, QStringLiteral(" "));
        }
    }
    grid->setRows(m_state.pointCount + 1);
    for (int row = 1; row <= m_state.pointCount; ++row)
        grid->setCellText(row, 0, QString::number(row));
}

void MainWindow::gridKey(int code)
{
    ui->Commande6->setVisible(true);
    cellBuffer = cellTextAfterKey(cellBuffer, code);
    // Headings are not typed into.
    GridControl *grid = ui->Grille1;
    if (grid->currentRow() >= 1 && grid->currentColumn() >= 1)
        grid->setCellText(grid->currentRow(), grid->currentColumn(), cellBuffer);
}

void MainWindow::cellChanged()
{
    cellBuffer.clear();
}

void MainWindow::gridFocusLost()
{
    // Only a move of the focus inside the window: leaving the window for
    // another one, or for a message box, is no loss of focus for the grid.
    const QWidget *newDocument = QApplication::focusWidget();
    if (!newDocument || newDocument->window() != window())
        return;
    ui->Commande2->setFocus(Qt::OtherFocusReason);
}

void MainWindow::copyPicture()
{
    PictureBox *image2 = ui->Image2;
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
    m_services.messages->message(licenceNotice(m_services.settings->text(core::Setting::ContactEmail),
                                               m_services.values->lineFeed));
}

void MainWindow::showHelp()
{
    m_services.messages->message(
        helpText(m_services.settings->text(core::Setting::ContactEmail), m_services.values->lineFeed));
}

void MainWindow::defaultScales()
{
    if (ui->Coche5->isChecked()) {
        ui->Texte1->setVisible(true);
        ui->Texte2->setVisible(true);
        ui->Texte3->setVisible(true);
        ui->Texte1->setText(QStringLiteral("28000"));
        ui->Texte2->setText(QStringLiteral("2700"));
        ui->Texte3->setText(QStringLiteral("800"));
        ui->Texte4->setText(QStringLiteral("2650"));
    } else {
        ui->Texte1->setText(QStringLiteral("000"));
        ui->Texte2->setText(QStringLiteral("00"));
        ui->Texte3->setText(QStringLiteral("00"));
        ui->Texte4->setText(QStringLiteral("00"));
    }
}

void MainWindow::quit()
{
    m_services.program->endProgram();
}

void MainWindow::selectKilometres(bool ticked)
{
    // Setting the other box runs its own action, which finds the pair consistent.
    if (ticked)
        ui->Coche12->setChecked(false);
    else
        ui->Coche12->setChecked(true);
}

void MainWindow::selectMetres(bool ticked)
{
    if (ticked)
        ui->Coche11->setChecked(false);
    else
        ui->Coche11->setChecked(true);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == ui->Texte1 || watched == ui->Texte2) && event->type() == QEvent::KeyPress &&
        characterKey(static_cast<QKeyEvent *>(event))) {
        // Ticking the box redraws at once, before the key reaches the box.
        ui->Coche5->setChecked(true);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::readPointerAt(QPointF position)
{
    const PointerReadout readout =
        readPointer(position, m_state.lowAltitude, m_state.verticalFactor,
                    m_services.values->horizontalFactor, m_services.values->lineFeed);
    QLabel *label = ui->Etiquette21;
    if (!readout.visible) {
        label->hide();
        return;
    }
    label->show();
    PictureBox *image1 = ui->Image1;
    if (image1->cursor().shape() != Qt::CrossCursor)
        image1->setCursor(Qt::CrossCursor);
    label->move(unitsToPixelPosition(readout.position, image1->contentsRect(), image1->scaleSize()));
    gui::setCaption(label, readout.caption);
}

void MainWindow::image2Pressed(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        ui->Image2->hide();
}

// Presses and moves reach the window from its background, and also from
// controls that pass them on; only the background counts.
void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint())) {
        m_services.program->endProgram();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!childAt(event->position().toPoint()))
        ui->Etiquette21->hide();
    QWidget::mouseMoveEvent(event);
}

} // namespace gui
