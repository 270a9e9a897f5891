#include "gui/mainwindow/LibraryAccess.h"

#include "gui/librarywindow/LibraryWindow.h"
#include "gui/mainwindow/MainWindowControls.h"
#include "gui/mainwindow/RouteDrawing.h"
#include "gui/widgets/Caption.h"
#include "gui/widgets/GridControl.h"
#include "gui/widgets/LineClicks.h"
#include "gui/widgets/PictureBox.h"
#include "library/LibraryFiles.h"
#include "library/ProfileSaving.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace gui {

using namespace route;

LibraryAccess::LibraryAccess(MainWindowControls &controls, const core::Services &services,
                             core::FileStore &files, RouteDrawing &drawing, QWidget *mainWindow)
    : QObject(mainWindow), m_controls(controls), m_services(services), m_files(files), m_drawing(drawing),
      m_mainWindow(mainWindow)
{
    connect(controls.listLibraryButton(), &QPushButton::clicked, this, &LibraryAccess::listLibrary);
    connect(controls.saveRouteButton(), &QPushButton::clicked, this, &LibraryAccess::saveRoute);
    connect(controls.deleteRouteButton(), &QPushButton::clicked, this, &LibraryAccess::openForDeletion);
    connect(controls.renameRouteButton(), &QPushButton::clicked, this, &LibraryAccess::openForRenaming);
    // A line selected by a click, a key or the program runs the same handler.
    connect(controls.storedRoutesList(), &QListWidget::currentRowChanged, this, &LibraryAccess::pickRoute);
    connect(controls.storedNamesList(), &QListWidget::currentRowChanged, this, &LibraryAccess::pickName);
    // A click on the line already selected picks it again (the cells edited since are replaced).
    new LineClicks(controls.storedRoutesList(), [this](int index) { pickRoute(index); });
    new LineClicks(controls.storedNamesList(), [this](int index) {
        if (m_controls.storedRoutesList()->currentRow() == index)
            pickRoute(index);
        else
            pickName(index);
    });
}

LibraryAccess::~LibraryAccess() = default;

void LibraryAccess::listLibrary()
{
    QListWidget *routes = m_controls.storedRoutesList();
    QListWidget *names = m_controls.storedNamesList();
    routes->setVisible(true);
    names->setVisible(true);
    routes->clear();
    names->clear();

    // Damaged lists far too large are not read: the view stays empty.
    QString refusal;
    const std::optional<library::Listing> read = library::readListingWithinLimits(m_files, refusal);
    if (!read) {
        m_services.messages->message(core::MessageService::Box{
            refusal, core::MessageService::Buttons::Ok, {}, core::MessageService::Icon::Exclamation, {}});
        return;
    }
    // One layout of each list for all its lines.
    for (QListWidget *list : {routes, names})
        list->setUpdatesEnabled(false);
    routes->addItems(read->indexLines);
    names->addItems(read->nameLines);
    for (QListWidget *list : {routes, names})
        list->setUpdatesEnabled(true);
    m_listedStamp = library::listingStamp(m_files);

    // Selecting the last line picks the most recently stored profile.
    routes->setCurrentRow(routes->count() - 1);
}

void LibraryAccess::pickRoute(int index)
{
    QListWidget *routes = m_controls.storedRoutesList();
    QListWidget *names = m_controls.storedNamesList();
    if (index < 0 || index >= routes->count())
        return;
    m_controls.itineraryList()->clear();
    m_controls.summaryList()->clear();
    // The name list follows (its handler finds the routes list already on this line);
    // selecting before the focus comes keeps the focus from picking line 0.
    if (index < names->count())
        names->setCurrentRow(index);
    names->setFocus();
    m_controls.profilePicture()->erase();

    m_offeredName.clear();
    GridControl *grid = m_controls.routeGrid();
    grid->setRows(1);
    const library::PickedProfile picked = library::pickProfile(m_files, routes->item(index)->text());
    gui::setCaption(m_controls.routeFileLabel(), picked.fileName);
    if (!picked.found)
        return;

    grid->setRows(picked.rows);
    m_drawing.setPointCount(picked.rows - 1);
    for (int k = 1; k <= picked.cells.size(); ++k) {
        grid->setCellText(k, 0, QString::number(k));
        for (int column = 1; column <= 3; ++column)
            grid->setCellText(k, column, picked.cells[k - 1][column - 1]);
    }
    m_drawing.draw();
}

void LibraryAccess::pickName(int index)
{
    QListWidget *routes = m_controls.storedRoutesList();
    if (index < 0 || index >= routes->count() || routes->currentRow() == index)
        return;
    routes->setCurrentRow(index);
}

void LibraryAccess::saveRoute()
{
    // What is stored is what the grid shows: a grid changed since the last
    // drawing is drawn first, so that the itinerary, the picture and the file agree.
    if (m_drawing.gridChangedSinceDrawing())
        m_drawing.draw();

    const QString name =
        library::askProfileName(*m_services.messages, *m_services.clock,
                                m_offeredName.isEmpty() ? QStringLiteral("?") : m_offeredName);
    m_controls.storedRoutesList()->setVisible(false);
    m_controls.storedNamesList()->setVisible(false);
    m_controls.storedRoutesList()->clear();

    // The route as last drawn; points the drawing did not have are empty.
    QList<library::RoutePoint> points;
    const int number = std::clamp(m_drawing.pointCount(), 0, MaxPoints);
    for (int i = 0; i < number; ++i) {
        const route::RoutePoint point = m_drawing.state().route.points.value(i);
        points.append({point.name, point.altitude, point.legKm});
    }

    const int rows = m_controls.routeGrid()->rowCount();
    const library::SaveResult result =
        library::saveProfile(m_files, *m_services.messages, name, points, rows);
    if (result.outcome != library::SaveResult::Outcome::Saved)
        return; // the lists stay hidden until the next listing; the route stays on screen
    listLibrary();
}

void LibraryAccess::refreshLibrary()
{
    if (m_services.values->libraryChanged == 1) {
        listLibrary();
        m_services.values->libraryChanged = 0;
        return;
    }
    refreshListsFromDisk();
}

// Another tracelia on the same library may have saved, deleted or renamed: the
// lists shown follow the files, without picking a route, so the grid the user
// may be editing stays as it is.
void LibraryAccess::refreshListsFromDisk()
{
    if (!m_controls.storedRoutesList()->isVisible())
        return;
    // The files' sizes and times tell whether there is anything to read again.
    const QString stamp = library::listingStamp(m_files);
    if (stamp == m_listedStamp)
        return;
    m_listedStamp = stamp;
    QString refusal;
    const std::optional<library::Listing> read = library::readListingWithinLimits(m_files, refusal);
    if (!read)
        return;
    QListWidget *lists[2] = {m_controls.storedRoutesList(), m_controls.storedNamesList()};
    const QStringList *lines[2] = {&read->indexLines, &read->nameLines};
    for (int i = 0; i < 2; ++i) {
        QStringList shown;
        for (int row = 0; row < lists[i]->count(); ++row)
            shown.append(lists[i]->item(row)->text());
        if (shown == *lines[i])
            continue;
        const QSignalBlocker quiet(lists[i]);
        const int row = lists[i]->currentRow();
        lists[i]->clear();
        lists[i]->addItems(*lines[i]);
        lists[i]->setCurrentRow(std::min(row, int(lists[i]->count()) - 1));
    }
}

LibraryWindow *LibraryAccess::libraryWindow()
{
    if (!m_libraryWindow) {
        MainWindowLink link;
        link.clearLibraryView = [this] {
            gui::setCaption(m_controls.routeFileLabel(), QStringLiteral(" "));
            m_controls.storedRoutesList()->clear();
            m_controls.storedNamesList()->clear();
        };
        link.bringToFront = [this] {
            m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
            m_mainWindow->show();
            m_mainWindow->raise();
            m_mainWindow->activateWindow();
        };
        m_libraryWindow = std::make_unique<LibraryWindow>(m_services, std::move(link), &m_files);
    }
    return m_libraryWindow.get();
}

void LibraryAccess::openForDeletion()
{
    libraryWindow()->openForDeletion();
}

void LibraryAccess::openForRenaming()
{
    m_services.values->libraryMode = 1;
    libraryWindow()->openForRenaming();
}

} // namespace gui
