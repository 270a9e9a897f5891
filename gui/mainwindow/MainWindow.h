#pragma once

#include "core/Services.h"
#include "route/RouteState.h"

#include <QPointF>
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

namespace route {
struct DrawInputs;
struct DrawOptions;
struct DrawOutputs;
struct ProfileSurfaces;
} // namespace route

namespace gui {

class LibraryWindow;

// The main window: the route grid, the draw command and the window's commands.
// Handlers are spread over a few files by concern (library access, commands,
// text report); each file wires its own controls in its connect function.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(const core::Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Window load: show at once, default texts, grid and sample route, listing.
    void startUp();

    const route::RouteState &state() const { return m_state; }
    route::RouteState &state() { return m_state; }
    // The points of the grid's route, set by "New", a picked route or a GPX file.
    int pointCount() const { return m_pointCount; }
    void setPointCount(int points) { m_pointCount = points; }

    // The draw command ("Traçé").
    void drawProfile();

    // --- library access (MainWindowLibrary.cpp)
    void listLibrary();
    void pickRoute(int index);
    void pickName(int index);
    void saveRoute();
    void refreshLibrary();
    void refreshListsFromDisk();
    QString m_listedStamp; // the list files as last listed: sizes and times
    void openLibraryForDeletion();
    void openLibraryForRenaming();
    // Number and row count of the most recent stored profile.
    int profileNumber() const { return m_profileNumber; }
    int profileRows() const { return m_profileRows; }

    // --- route editing and small commands (MainWindowCommands.cpp)
    void newRoute();
    void gridKey(int code);
    void cellChanged();
    void gridFocusLost();
    void copyPicture();
    void showLicence();
    void showHelp();
    void defaultScales();
    void quit();
    // What has been typed into the current cell since the cell was entered.
    const QString &cellBuffer() const { return m_cellBuffer; }
    // Pointer read-out over Image1, and the right press that hides Image2.
    void readPointerAt(QPointF position);
    void image2Pressed(Qt::MouseButton button);
    // The "Kms" / "Mètres" pair, kept exclusive.
    void selectKilometres(bool ticked);
    void selectMetres(bool ticked);
    // The first key typed in a scale box switches to the typed scales.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- text report (MainWindowReport.cpp)
    void writeReport();

    // --- GPX files (MainWindowGpx.cpp): the file's route replaces the grid's
    // and is drawn; false, with a message and the route left as it was, when
    // the file cannot be used.
    bool openGpx(const QString &path);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool editorMayEnd();
    // Ends the program once the editor agrees.
    void endProgram();

    // The controls by role. MainWindowControls.cpp maps each one to its object
    // name in the window definition; nothing else reaches into ui.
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

    route::DrawInputs readDrawInputs() const;

    // --- drawing surfaces (MainWindowDrawing.cpp): Image1, Image2 and the hidden
    // scale sheet, loaded the first time it is referred to.
    route::ProfileSurfaces surfaces();
    std::unique_ptr<QWidget> m_scaleSheet;

    // --- text report (MainWindowReport.cpp): the editor window, loaded by the
    // first report and kept until the program ends.
    std::unique_ptr<QWidget> m_editor;

    // --- library access (MainWindowLibrary.cpp): the library window, loaded the
    // first time "Supprimer" or "Renommer" opens it, then only shown or hidden.
    gui::LibraryWindow *libraryWindow();
    std::unique_ptr<QWidget> m_libraryWindow;

    void connectLibrary();
    void connectCommands();
    void connectOptions();
    void connectPictures();
    void connectReport();
    void connectGpx();

    // The name of the GPX route on screen, offered when it is saved.
    QString m_gpxRouteName;

    // Steps of the draw command and of "New".
    route::DrawOptions readDrawOptions(const route::DrawInputs &inputs) const;
    void showDrawOutputs(const route::DrawOutputs &out);
    void clearProfile();
    bool askPointCount();
    bool askKeepData(int oldPointCount);

    core::Services m_services;
    route::RouteState m_state;
    int m_pointCount = 0;
    int m_profileNumber = 0;
    int m_profileRows = 0;
    QString m_cellBuffer;
    std::unique_ptr<Ui::Profil2> ui;
};

} // namespace gui
