// The main window's controls by role, mapped to their object names in the
// window definition (profil2.ui), which the tests also find them by.
#include "gui/mainwindow/MainWindow.h"

#include "gui/ui/ui_profil2.h"

namespace gui {

QPushButton *MainWindow::drawButton() const
{
    return ui->Commande2;
}
QPushButton *MainWindow::newRouteButton() const
{
    return ui->Commande9;
}
QPushButton *MainWindow::copyPictureButton() const
{
    return ui->Commande1;
}
QPushButton *MainWindow::saveReportButton() const
{
    return ui->Commande8;
}
QPushButton *MainWindow::saveRouteButton() const
{
    return ui->Commande6;
}
QPushButton *MainWindow::listLibraryButton() const
{
    return ui->Commande5;
}
QPushButton *MainWindow::deleteRouteButton() const
{
    return ui->Commande11;
}
QPushButton *MainWindow::renameRouteButton() const
{
    return ui->Commande12;
}
QPushButton *MainWindow::licenceButton() const
{
    return ui->Commande10;
}
QPushButton *MainWindow::helpButton() const
{
    return ui->Commande3;
}
QPushButton *MainWindow::defaultScalesButton() const
{
    return ui->Commande4;
}
QPushButton *MainWindow::quitButton() const
{
    return ui->Commande7;
}

QLineEdit *MainWindow::horizontalScaleBox() const
{
    return ui->Texte1;
}
QLineEdit *MainWindow::verticalScaleBox() const
{
    return ui->Texte2;
}
QLineEdit *MainWindow::lowAltitudeBox() const
{
    return ui->Texte3;
}
QLineEdit *MainWindow::highAltitudeBox() const
{
    return ui->Texte4;
}
QLineEdit *MainWindow::departureHoursBox() const
{
    return ui->Texte5;
}
QLineEdit *MainWindow::departureMinutesBox() const
{
    return ui->Texte6;
}
QLineEdit *MainWindow::gentleSpeedBox() const
{
    return ui->Texte7;
}
QLineEdit *MainWindow::mediumSpeedBox() const
{
    return ui->Texte8;
}
QLineEdit *MainWindow::steepSpeedBox() const
{
    return ui->Texte9;
}
QLineEdit *MainWindow::pauseMinutesBox() const
{
    return ui->Texte10;
}
QLineEdit *MainWindow::pausePointBox() const
{
    return ui->Texte11;
}

QCheckBox *MainWindow::gradientLabelsCheck() const
{
    return ui->Coche1;
}
QCheckBox *MainWindow::pointsCheck() const
{
    return ui->Coche2;
}
QCheckBox *MainWindow::distanceTicksCheck() const
{
    return ui->Coche3;
}
QCheckBox *MainWindow::altitudeTicksCheck() const
{
    return ui->Coche4;
}
QCheckBox *MainWindow::customScaleCheck() const
{
    return ui->Coche5;
}
QCheckBox *MainWindow::eraseSheetCheck() const
{
    return ui->Coche6;
}
QCheckBox *MainWindow::namesCheck() const
{
    return ui->Coche7;
}
QCheckBox *MainWindow::circlesCheck() const
{
    return ui->Coche8;
}
QCheckBox *MainWindow::frameCheck() const
{
    return ui->Coche10;
}
QCheckBox *MainWindow::kilometresCheck() const
{
    return ui->Coche11;
}
QCheckBox *MainWindow::metresCheck() const
{
    return ui->Coche12;
}

std::array<QRadioButton *, 5> MainWindow::verticalScaleOptions() const
{
    return {ui->Option1, ui->Option2, ui->Option3, ui->Option4, ui->Option5};
}

QListWidget *MainWindow::itineraryList() const
{
    return ui->Liste1;
}
QListWidget *MainWindow::summaryList() const
{
    return ui->Liste2;
}
QListWidget *MainWindow::storedRoutesList() const
{
    return ui->Liste3;
}
QListWidget *MainWindow::storedNamesList() const
{
    return ui->Liste4;
}
GridControl *MainWindow::routeGrid() const
{
    return ui->Grille1;
}
PictureBox *MainWindow::profilePicture() const
{
    return ui->Image1;
}
PictureBox *MainWindow::clipboardPicture() const
{
    return ui->Image2;
}
QLabel *MainWindow::scaleCaptionLabel() const
{
    return ui->Etiquette5;
}
QLabel *MainWindow::routeFileLabel() const
{
    return ui->Etiquette20;
}
QLabel *MainWindow::pointerReadoutLabel() const
{
    return ui->Etiquette21;
}

} // namespace gui
