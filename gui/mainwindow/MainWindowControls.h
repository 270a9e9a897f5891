// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class GridControl;
class PictureBox;

namespace Ui {
class Profil2;
}

namespace gui {

// The main window's controls by role, mapped to their object names in the
// window definition (profil2.ui), which the tests also find them by. Nothing
// else reaches into the definition.
class MainWindowControls
{
public:
    explicit MainWindowControls(QWidget *window);
    ~MainWindowControls();
    MainWindowControls(const MainWindowControls &) = delete;
    MainWindowControls &operator=(const MainWindowControls &) = delete;

    QPushButton *drawButton() const;          // "Traçé"
    QPushButton *newRouteButton() const;      // "New"
    QPushButton *copyPictureButton() const;   // "Copier l'image"
    QPushButton *saveReportButton() const;    // "Enregistrer texte"
    QPushButton *saveRouteButton() const;     // "Enregist"
    QPushButton *listLibraryButton() const;   // "Fichiers"
    QPushButton *deleteRouteButton() const;   // "Supprimer"
    QPushButton *renameRouteButton() const;   // "Renommer"
    QPushButton *licenceButton() const;       // "Licence"
    QPushButton *helpButton() const;          // "Aide ?"
    QPushButton *defaultScalesButton() const; // "Défaut"
    QPushButton *quitButton() const;          // "Fin"
    QPushButton *openGpxButton() const;       // "Ouvrir GPX..."

    QLineEdit *horizontalScaleBox() const;  // "Ech.H : "
    QLineEdit *verticalScaleBox() const;    // "Ech.V : "
    QLineEdit *lowAltitudeBox() const;      // "+ bas  : "
    QLineEdit *highAltitudeBox() const;     // "+ haut : "
    QLineEdit *departureHoursBox() const;   // "Heure de départ : ", hours
    QLineEdit *departureMinutesBox() const; // and minutes
    QLineEdit *gentleSpeedBox() const;      // "V1", gradient under 4 %
    QLineEdit *mediumSpeedBox() const;      // "V2", gradient under 10 %
    QLineEdit *steepSpeedBox() const;       // "V3", gradient over 10 %
    QLineEdit *pauseMinutesBox() const;     // "Pause  mn"
    QLineEdit *pausePointBox() const;       // "Pic-Nic" "Point n°"

    QCheckBox *gradientLabelsCheck() const; // "%"
    QCheckBox *pointsCheck() const;         // "Points"
    QCheckBox *distanceTicksCheck() const;  // "Abscisses"
    QCheckBox *altitudeTicksCheck() const;  // "Ordonnées"
    QCheckBox *customScaleCheck() const;    // "Echelle personnalisée"
    QCheckBox *eraseSheetCheck() const;     // "Effacer l'image2"
    QCheckBox *namesCheck() const;          // "Noms"
    QCheckBox *circlesCheck() const;        // "Cercles"
    QCheckBox *frameCheck() const;          // "Cadre"
    QCheckBox *kilometresCheck() const;     // "Kms"
    QCheckBox *metresCheck() const;         // "Mètres"
    // "Optimisé", "1/2", "1/1", "1/4", "3/4": Option1 to Option5.
    std::array<QRadioButton *, 5> verticalScaleOptions() const;

    QListWidget *itineraryList() const;    // the itinerary, point by point
    QListWidget *summaryList() const;      // the route's totals
    QListWidget *storedRoutesList() const; // library index lines
    QListWidget *storedNamesList() const;  // library name lines
    GridControl *routeGrid() const;        // the points: name, altitude, distance
    PictureBox *profilePicture() const;    // the profile on screen
    PictureBox *clipboardPicture() const;  // the black on white copy, hidden
    QLabel *scaleCaptionLabel() const;     // the scales of the drawing
    QLabel *routeFileLabel() const;        // the file of the route picked
    QLabel *pointerReadoutLabel() const;   // over the profile, under the pointer

private:
    std::unique_ptr<Ui::Profil2> ui;
};

} // namespace gui
