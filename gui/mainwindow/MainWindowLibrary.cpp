// Library access of the main window: listing, picking, saving, refresh, and
// opening the library window.
#include "gui/mainwindow/MainWindow.h"

#include "gui/widgets/Caption.h"
#include "core/FileStore.h"
#include "library/LibraryFiles.h"
#include "gui/librarywindow/LibraryWindow.h"
#include "library/ProfileSaving.h"
#include "core/TextValues.h"

#include "gui/ui/ui_profil2.h"
#include "gui/services/DiskFileStore.h"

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
    connect(ui->Commande5, &QPushButton::clicked, this, &MainWindow::listLibrary);
    connect(ui->Commande6, &QPushButton::clicked, this, &MainWindow::saveRoute);
    connect(ui->Commande11, &QPushButton::clicked, this, &MainWindow::openLibraryForDeletion);
    connect(ui->Commande12, &QPushButton::clicked, this, &MainWindow::openLibraryForRenaming);
    // A line selected by a click, a key or the program runs the same handler.
    connect(ui->Liste3, &QListWidget::currentRowChanged, this, &MainWindow::pickRoute);
    connect(ui->Liste4, &QListWidget::currentRowChanged, this, &MainWindow::pickName);
    // A click on the line already selected picks it again (the cells edited since are replaced).
    new LineClicks(ui->Liste3, [this](int index) { pickRoute(index); });
    new LineClicks(ui->Liste4, [this](int index) {
        if (ui->Liste3->currentRow() == index)
            pickRoute(index);
        else
            pickName(index);
    });
}

void MainWindow::listLibrary()
{
    ui->Liste3->setVisible(true);
    ui->Liste4->setVisible(true);
    ui->Liste3->clear();
    ui->Liste4->clear();

    gui::DiskFileStore files;
    const library::Listing listing = library::readListing(files);
    m_services.values->currentFile = library::nameFileName();
    ui->Liste3->addItems(listing.indexLines);
    ui->Liste4->addItems(listing.nameLines);
    if (!listing.indexLines.isEmpty()) {
        profileNumber = int(std::clamp(library::lineNumber(listing.indexLines.last()), -1e9, 1e9));
        profileRows = int(std::clamp(library::lineRows(listing.indexLines.last()), -1e9, 1e9));
    }

    // Selecting the last line picks the most recently stored profile.
    ui->Liste3->setCurrentRow(ui->Liste3->count() - 1);
}

void MainWindow::pickRoute(int index)
{
    if (index < 0 || index >= ui->Liste3->count())
        return;
    ui->Liste1->clear();
    ui->Liste2->clear();
    // The name list follows (its handler finds Liste3 already on this line);
    // selecting before the focus comes keeps the focus from picking line 0.
    if (index < ui->Liste4->count())
        ui->Liste4->setCurrentRow(index);
    ui->Liste4->setFocus();
    ui->Image1->erase();

    m_gpxRouteName.clear();
    GridControl *grid = ui->Grille1;
    grid->setRows(1);
    gui::DiskFileStore files;
    const library::PickedProfile picked = library::pickProfile(files, ui->Liste3->item(index)->text());
    m_services.values->currentFile = picked.fileName;
    gui::setCaption(ui->Etiquette20, picked.fileName);
    if (!picked.found)
        return;

    grid->setRows(picked.rows);
    m_state.pointCount = picked.rows - 1;
    for (int k = 1; k <= picked.cells.size(); ++k) {
        grid->setCellText(k, 0, QString::number(k));
        for (int column = 1; column <= 3; ++column)
            grid->setCellText(k, column, picked.cells[k - 1][column - 1]);
    }
    drawProfile();
}

void MainWindow::pickName(int index)
{
    if (index < 0 || index >= ui->Liste3->count() || ui->Liste3->currentRow() == index)
        return;
    ui->Liste3->setCurrentRow(index);
}

void MainWindow::saveRoute()
{
    const QString name =
        library::askProfileName(*m_services.messages, *m_services.clock,
                                m_gpxRouteName.isEmpty() ? QStringLiteral("?") : m_gpxRouteName);
    ui->Liste3->setVisible(false);
    ui->Liste4->setVisible(false);
    ui->Liste3->clear();

    QList<library::RoutePoint> points;
    const int number = std::clamp(m_state.pointCount, 0, MaxPoints);
    for (int i = 1; i <= number; ++i)
        points.append({m_state.names[i], m_state.altitudes[i], m_state.distances[i]});

    gui::DiskFileStore files;
    const int rows = ui->Grille1->rowCount();
    const library::SaveResult result =
        library::saveProfile(files, *m_services.messages, name, points, rows);
    m_services.values->currentFile = result.lastFile;
    profileNumber = result.number;
    if (result.outcome != library::SaveResult::Outcome::Saved)
        return; // the lists stay hidden until the next listing; the route stays on screen
    profileRows = rows;
    listLibrary();
}

void MainWindow::refreshLibrary()
{
    if (m_services.values->libraryChanged != 1)
        return;
    listLibrary();
    m_services.values->libraryChanged = 0;
}

gui::LibraryWindow *MainWindow::libraryWindow()
{
    if (!m_libraryWindow) {
        gui::MainWindowLink link;
        link.clearLibraryView = [this] {
            gui::setCaption(ui->Etiquette20, QStringLiteral(" "));
            ui->Liste3->clear();
            ui->Liste4->clear();
        };
        link.bringToFront = [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        };
        m_libraryWindow = std::make_unique<gui::LibraryWindow>(m_services, std::move(link));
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
