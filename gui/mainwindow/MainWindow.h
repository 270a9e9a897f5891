#pragma once

#include "route/RouteState.h"
#include "core/Services.h"

#include <QPointF>
#include <QWidget>

#include <memory>

namespace Ui {
class Profil2;
}

namespace route {
struct DrawInputs;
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

    // The draw command ("Traçé").
    void drawProfile();

    // --- library access (Profil2Library.cpp)
    void listLibrary();
    void pickRoute(int index);
    void pickName(int index);
    void saveRoute();
    void refreshLibrary();
    void openLibraryForDeletion();
    void openLibraryForRenaming();
    int profileNumber = 0;
    int profileRows = 0;

    // --- route editing and small commands (Profil2Commands.cpp)
    void newRoute();
    void gridKey(int code);
    void cellChanged();
    void gridFocusLost();
    void copyPicture();
    void showLicence();
    void showHelp();
    void defaultScales();
    void quit();
    QString cellBuffer;
    // Pointer read-out over Image1, and the right press that hides Image2.
    void readPointerAt(QPointF position);
    void image2Pressed(Qt::MouseButton button);
    // The "Kms" / "Mètres" pair, kept exclusive.
    void selectKilometres(bool ticked);
    void selectMetres(bool ticked);
    // The first key typed in a scale box switches to the typed scales.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- text report (Profil2Report.cpp)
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
    route::DrawInputs readDrawInputs() const;

    // --- drawing surfaces (Profil2Drawing.cpp): Image1, Image2 and the hidden
    // scale sheet, loaded the first time it is referred to.
    route::ProfileSurfaces surfaces();
    std::unique_ptr<QWidget> m_scaleSheet;

    // --- text report (Profil2Report.cpp): the editor window, loaded by the
    // first report and kept until the program ends.
    std::unique_ptr<QWidget> m_editor;

    // --- library access (Profil2Library.cpp): the library window, loaded the
    // first time "Supprimer" or "Renommer" opens it, then only shown or hidden.
    gui::LibraryWindow *libraryWindow();
    std::unique_ptr<QWidget> m_libraryWindow;

    void connectLibrary();
    void connectCommands();
    void connectReport();
    void connectGpx();

    // The name of the GPX route on screen, offered when it is saved.
    QString m_gpxRouteName;

    core::Services m_services;
    route::RouteState m_state;
    std::unique_ptr<Ui::Profil2> ui;
};

} // namespace gui
