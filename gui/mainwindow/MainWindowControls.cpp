// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/MainWindowControls.h"

#include "gui/ui/ui_profil2.h"

namespace gui {

// Builds the designed form into the given widget, then hands out its controls by role, so callers
// need not know the generated names. setupUi creates the widgets and fills the pointers in ui, so
// it has to run before any accessor is used; calling it in the constructor ensures that. The
// widgets belong to window through Qt's parent chain, so the pointers returned are borrowed and
// die with the form. Numbers in the generated names follow no role order, and a mix-up between two
// controls of one type still compiles.
MainWindowControls::MainWindowControls(QWidget *window) : ui(std::make_unique<Ui::Profil2>())
{
    ui->setupUi(window);
}

// Defined here because unique_ptr needs the complete Ui::Profil2 to delete it, and the header only
// declares it. This frees the table of pointers, not the widgets.
MainWindowControls::~MainWindowControls() = default;

// Const covers the pointer held in ui, not the widget: the caller may still change the button.
QPushButton *MainWindowControls::drawButton() const
{
    return ui->Commande2;
}
QPushButton *MainWindowControls::newRouteButton() const
{
    return ui->Commande9;
}
QPushButton *MainWindowControls::copyPictureButton() const
{
    return ui->Commande1;
}
QPushButton *MainWindowControls::saveReportButton() const
{
    return ui->Commande8;
}
QPushButton *MainWindowControls::saveRouteButton() const
{
    return ui->Commande6;
}
QPushButton *MainWindowControls::listLibraryButton() const
{
    return ui->Commande5;
}
QPushButton *MainWindowControls::deleteRouteButton() const
{
    return ui->Commande11;
}
QPushButton *MainWindowControls::renameRouteButton() const
{
    return ui->Commande12;
}
QPushButton *MainWindowControls::licenceButton() const
{
    return ui->Commande10;
}
QPushButton *MainWindowControls::helpButton() const
{
    return ui->Commande3;
}
QPushButton *MainWindowControls::defaultScalesButton() const
{
    return ui->Commande4;
}
QPushButton *MainWindowControls::quitButton() const
{
    return ui->Commande7;
}
QPushButton *MainWindowControls::openGpxButton() const
{
    return ui->Commande13;
}

QLineEdit *MainWindowControls::horizontalScaleBox() const
{
    return ui->Texte1;
}
QLineEdit *MainWindowControls::verticalScaleBox() const
{
    return ui->Texte2;
}
QLineEdit *MainWindowControls::lowAltitudeBox() const
{
    return ui->Texte3;
}
QLineEdit *MainWindowControls::highAltitudeBox() const
{
    return ui->Texte4;
}
QLineEdit *MainWindowControls::departureHoursBox() const
{
    return ui->Texte5;
}
QLineEdit *MainWindowControls::departureMinutesBox() const
{
    return ui->Texte6;
}
QLineEdit *MainWindowControls::gentleSpeedBox() const
{
    return ui->Texte7;
}
QLineEdit *MainWindowControls::mediumSpeedBox() const
{
    return ui->Texte8;
}
QLineEdit *MainWindowControls::steepSpeedBox() const
{
    return ui->Texte9;
}
QLineEdit *MainWindowControls::pauseMinutesBox() const
{
    return ui->Texte10;
}
QLineEdit *MainWindowControls::pausePointBox() const
{
    return ui->Texte11;
}

QCheckBox *MainWindowControls::gradientLabelsCheck() const
{
    return ui->Coche1;
}
QCheckBox *MainWindowControls::pointsCheck() const
{
    return ui->Coche2;
}
QCheckBox *MainWindowControls::distanceTicksCheck() const
{
    return ui->Coche3;
}
QCheckBox *MainWindowControls::altitudeTicksCheck() const
{
    return ui->Coche4;
}
// Typing a character into the horizontal or vertical scale box ticks this first, so the redraw
// runs before the key reaches the box.
QCheckBox *MainWindowControls::customScaleCheck() const
{
    return ui->Coche5;
}
QCheckBox *MainWindowControls::eraseSheetCheck() const
{
    return ui->Coche6;
}
QCheckBox *MainWindowControls::namesCheck() const
{
    return ui->Coche7;
}
QCheckBox *MainWindowControls::circlesCheck() const
{
    return ui->Coche8;
}
QCheckBox *MainWindowControls::frameCheck() const
{
    return ui->Coche10;
}
// Kept opposite to metresCheck: ticking this one unticks the other, whose handler then sets this
// one to ticked again. That changes nothing, so toggled is not emitted and the exchange stops.
QCheckBox *MainWindowControls::kilometresCheck() const
{
    return ui->Coche11;
}
QCheckBox *MainWindowControls::metresCheck() const
{
    return ui->Coche12;
}

// Index i holds Option(i + 1), so index 0 is Option1. The array is a copy, but its pointers reach
// the real buttons.
std::array<QRadioButton *, 5> MainWindowControls::verticalScaleOptions() const
{
    return {ui->Option1, ui->Option2, ui->Option3, ui->Option4, ui->Option5};
}

QListWidget *MainWindowControls::itineraryList() const
{
    return ui->Liste1;
}
QListWidget *MainWindowControls::summaryList() const
{
    return ui->Liste2;
}
QListWidget *MainWindowControls::storedRoutesList() const
{
    return ui->Liste3;
}
QListWidget *MainWindowControls::storedNamesList() const
{
    return ui->Liste4;
}
// Row 0 holds the headings and column 0 the point numbers, so n points need n + 1 rows: the six
// sample points take 7.
GridControl *MainWindowControls::routeGrid() const
{
    return ui->Grille1;
}
PictureBox *MainWindowControls::profilePicture() const
{
    return ui->Image1;
}
PictureBox *MainWindowControls::clipboardPicture() const
{
    return ui->Image2;
}
QLabel *MainWindowControls::scaleCaptionLabel() const
{
    return ui->Etiquette5;
}
QLabel *MainWindowControls::routeFileLabel() const
{
    return ui->Etiquette20;
}
// Lies over the profile picture, so it is made transparent to the mouse; otherwise it would take
// the moves that position it.
QLabel *MainWindowControls::pointerReadoutLabel() const
{
    return ui->Etiquette21;
}

} // namespace gui
