// Library access of the main window: listing, picking, saving, refresh, and
// opening the library window.
#include "gui/mainwindow/MainWindow.h"

#include "core/FileStore.h"
#include "core/TextValues.h"
#include "gui/librarywindow/LibraryWindow.h"
#include "gui/widgets/Caption.h"
#include "library/LibraryFiles.h"
#include "library/ProfileSaving.h"

#include "gui/services/DiskFileStore.h"
#include "gui/ui/ui_profil2.h"

#include <QEvent>
#include <QSignalBlocker>

#include <functional>
#include <utility>

namespace gui {

using namespace route;
using namespace library;

namespace {

// A click on a line runs the action, also on the line already selected. The
// press of a click that moves the selection has already acted through the
// selection change, so the click that ends it does not act a second time.
class LineClicks : public QObject
{
public:
    LineClicks(QListWidget *list, std::function<void(int)> action) : QObject(list)
    {
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this] { m_selectionMoved = true; });
        connect(list, &QAbstractItemView::clicked, this, [this, action](const QModelIndex &index) {
            if (!std::exchange(m_selectionMoved, false))
                action(index.row());
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_selectionMoved = false;
        // The second press of a double click is no new click.
        else if (event->type() == QEvent::MouseButtonDblClick)
            m_selectionMoved = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_selectionMoved = false;
};

} // namespace

void MainWindow::connectLibrary()
{
    connect(listLibraryButton(), &QPushButton::clicked, this, &MainWindow::listLibrary);
    connect(saveRouteButton(), &QPushButton::clicked, this, &MainWindow::saveRoute);
    connect(deleteRouteButton(), &QPushButton::clicked, this, &MainWindow::openLibraryForDeletion);
    connect(renameRouteButton(), &QPushButton::clicked, this, &MainWindow::openLibraryForRenaming);
    // A line selected by a click, a key or the program runs the same handler.
    connect(storedRoutesList(), &QListWidget::currentRowChanged, this, &MainWindow::pickRoute);
    connect(storedNamesList(), &QListWidget::currentRowChanged, this, &MainWindow::pickName);
    // A click on the line already selected picks it again (the cells edited since are replaced).
    new LineClicks(storedRoutesList(), [this](int index) { pickRoute(index); });
    new LineClicks(storedNamesList(), [this](int index) {
        if (storedRoutesList()->currentRow() == index)
            pickRoute(index);
        else
            pickName(index);
    });
}

void MainWindow::listLibrary()
{
    storedRoutesList()->setVisible(true);
    storedNamesList()->setVisible(true);
    storedRoutesList()->clear();
    storedNamesList()->clear();

    gui::DiskFileStore files;
    // Damaged lists far too large are not read: the view stays empty.
    QString refusal;
    const std::optional<library::Listing> read = library::readListing(files, refusal);
    if (!read) {
        m_services.messages->message(core::MessageService::Box{
            refusal, core::MessageService::Buttons::Ok, {}, core::MessageService::Icon::Exclamation, {}});
        return;
    }
    const library::Listing &listing = *read;
    m_services.values->currentFile = library::nameFileName();
    // One layout of each list for all its lines.
    for (QListWidget *list : {storedRoutesList(), storedNamesList()})
        list->setUpdatesEnabled(false);
    storedRoutesList()->addItems(listing.indexLines);
    storedNamesList()->addItems(listing.nameLines);
    for (QListWidget *list : {storedRoutesList(), storedNamesList()})
        list->setUpdatesEnabled(true);
    m_listedStamp = library::listingStamp(files);
    if (!listing.indexLines.isEmpty()) {
        m_profileNumber = int(std::clamp(library::lineNumber(listing.indexLines.last()), -1e9, 1e9));
        m_profileRows = int(std::clamp(library::lineRows(listing.indexLines.last()), -1e9, 1e9));
    }

    // Selecting the last line picks the most recently stored profile.
    storedRoutesList()->setCurrentRow(storedRoutesList()->count() - 1);
}

void MainWindow::pickRoute(int index)
{
    if (index < 0 || index >= storedRoutesList()->count())
        return;
    itineraryList()->clear();
    summaryList()->clear();
    // The name list follows (its handler finds the routes list already on this line);
    // selecting before the focus comes keeps the focus from picking line 0.
    if (index < storedNamesList()->count())
        storedNamesList()->setCurrentRow(index);
    storedNamesList()->setFocus();
    profilePicture()->erase();

    m_gpxRouteName.clear();
    GridControl *grid = routeGrid();
    grid->setRows(1);
    gui::DiskFileStore files;
    const library::PickedProfile picked =
        library::pickProfile(files, storedRoutesList()->item(index)->text());
    m_services.values->currentFile = picked.fileName;
    gui::setCaption(routeFileLabel(), picked.fileName);
    if (!picked.found)
        return;

    grid->setRows(picked.rows);
    m_state.pointCount = picked.rows - 1;
    for (int k = 1; k <= picked.route.size(); ++k) {
        const route::RoutePoint &point = picked.route.points[k - 1];
        grid->setCellText(k, 0, QString::number(k));
        grid->setCellText(k, 1, point.name);
        grid->setCellText(k, 2, core::generalNumber(point.altitude));
        grid->setCellText(k, 3, core::generalNumber(point.legKm));
    }
    drawProfile();
}

void MainWindow::pickName(int index)
{
    if (index < 0 || index >= storedRoutesList()->count() || storedRoutesList()->currentRow() == index)
        return;
    storedRoutesList()->setCurrentRow(index);
}

void MainWindow::saveRoute()
{
    using core::MessageService;
    MessageService &messages = *m_services.messages;
    const QString given =
        messages.input(MessageService::Input{QStringLiteral("Donnez un nom à cet itinéraire ! "),
                                             QStringLiteral("Tracelia 2001"),
                                             m_gpxRouteName.isEmpty() ? QStringLiteral("?") : m_gpxRouteName,
                                             {},
                                             false});
    const QString name = library::storedProfileName(given, m_services.clock->now());
    storedRoutesList()->setVisible(false);
    storedNamesList()->setVisible(false);
    storedRoutesList()->clear();

    route::Route route;
    const int number = std::clamp(m_state.pointCount, 0, MaxPoints);
    for (int i = 1; i <= number; ++i)
        route.points.append({m_state.names[i], m_state.altitudes[i], m_state.distances[i]});

    // The lists stay hidden until the next listing, and the route stays on
    // screen, unless the route is saved.
    gui::DiskFileStore files;
    const int rows = routeGrid()->rowCount();
    const library::SavePreparation prepared = library::prepareSave(files, name, route, rows);
    m_profileNumber = prepared.number;
    const auto showFailure = [&](const QString &text) {
        messages.message(MessageService::Box{
            text, MessageService::Buttons::Ok, {}, MessageService::Icon::Exclamation, {}});
    };
    if (!prepared.error.isEmpty())
        return showFailure(prepared.error);
    if (messages.message(MessageService::Box{prepared.summary,
                                             MessageService::Buttons::YesNo,
                                             prepared.title,
                                             MessageService::Icon::None,
                                             {}}) != MessageService::Answer::Yes) {
        messages.message(QStringLiteral(" Enregistrement du fichier ") + prepared.fileName +
                         QStringLiteral(" annulé !"));
        return;
    }
    const library::SaveResult result = library::saveProfile(files, name, route, rows);
    if (result.outcome != library::SaveResult::Outcome::Saved)
        return showFailure(result.error);
    m_profileNumber = result.number;
    messages.message(QStringLiteral("Cet itinéraire n° ") + QString::number(result.number) +
                     QStringLiteral(" : \n") + name + QStringLiteral("\n a été enregistré avec succès !"));
    m_profileRows = rows;
    listLibrary();
}

void MainWindow::refreshLibrary()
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
void MainWindow::refreshListsFromDisk()
{
    if (!storedRoutesList()->isVisible())
        return;
    gui::DiskFileStore files;
    // The files' sizes and times tell whether there is anything to read again.
    const QString stamp = library::listingStamp(files);
    if (stamp == m_listedStamp)
        return;
    m_listedStamp = stamp;
    QString refusal;
    const std::optional<library::Listing> read = library::readListing(files, refusal);
    if (!read)
        return;
    const library::Listing &listing = *read;
    QListWidget *lists[2] = {storedRoutesList(), storedNamesList()};
    const QStringList *lines[2] = {&listing.indexLines, &listing.nameLines};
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

gui::LibraryWindow *MainWindow::libraryWindow()
{
    if (!m_libraryWindow) {
        gui::MainWindowLink link;
        link.clearLibraryView = [this] {
            gui::setCaption(routeFileLabel(), QStringLiteral(" "));
            storedRoutesList()->clear();
            storedNamesList()->clear();
        };
        link.bringToFront = [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        };
        auto window = std::make_unique<gui::LibraryWindow>(m_services, std::move(link));
        connect(window.get(), &gui::LibraryWindow::libraryChanged, this, &MainWindow::listLibrary);
        m_libraryWindow = std::move(window);
    }
    return static_cast<gui::LibraryWindow *>(m_libraryWindow.get());
}

void MainWindow::openLibraryForDeletion()
{
    libraryWindow()->openForDeletion();
}

void MainWindow::openLibraryForRenaming()
{
    m_services.values->libraryMode = 1;
    libraryWindow()->openForRenaming();
}

} // namespace gui
