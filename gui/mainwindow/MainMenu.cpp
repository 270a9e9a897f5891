// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/MainMenu.h"

#include "gpx/GpxWriter.h"
#include "gui/about/AboutDialog.h"
#include "gui/editor/EditorWindow.h"
#include "gui/mainwindow/GpxOpening.h"
#include "gui/mainwindow/LibraryAccess.h"
#include "gui/mainwindow/MainWindowControls.h"
#include "gui/mainwindow/RouteDrawing.h"
#include "gui/widgets/GridControl.h"
#include "route/RouteReversal.h"
#include "route/TextReport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <utility>

namespace gui {

namespace {

const QString gpxPrefix = QStringLiteral("gpx:");
const QString routePrefix = QStringLiteral("route:");

// The sizes « Taille de l'affichage » offers, in percent.
constexpr std::array displayScales = {100, 125, 150, 175, 200};

// The size a stored text names; nothing for a text that names none of the menu's.
std::optional<int> storedScale(const QString &stored)
{
    bool number = false;
    const int percent = stored.trimmed().toInt(&number);
    if (!number || std::find(displayScales.begin(), displayScales.end(), percent) == displayScales.end())
        return std::nullopt;
    return percent;
}

bool knownEntry(const QString &entry)
{
    return (entry.startsWith(gpxPrefix) && entry.size() > gpxPrefix.size()) ||
           (entry.startsWith(routePrefix) && entry.size() > routePrefix.size());
}

// A file name shown in a menu: its ampersands are no mnemonics.
QString menuText(const QString &text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

core::MessageService::Box exclamation(const QString &text)
{
    return {text, core::MessageService::Buttons::Ok, {}, core::MessageService::Icon::Exclamation, {}};
}

// The editor is a window of its own, made by the first report.
QList<EditorWindow *> editorWindows()
{
    QList<EditorWindow *> found;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *editor = qobject_cast<EditorWindow *>(top))
            found.append(editor);
    }
    return found;
}

} // namespace

MainMenu::MainMenu(MainWindowControls &controls, const core::Services &services, core::FileStore &files,
                   editor::FileDialogs &dialogs, LibraryAccess &library, QWidget *window)
    : m_controls(controls), m_services(services), m_files(files), m_dialogs(dialogs), m_library(library),
      m_window(window), m_menuBar(new QMenuBar(window))
{
    // The form's palette (dark blue, black captions) is the form's: the menu
    // keeps the desktop's, every role of it, so that its words stay readable.
    QPalette desktop = QApplication::palette(m_menuBar);
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    m_menuBar->setPalette(desktop);
    m_menuBar->setAutoFillBackground(true);
    buildFileMenu();
    buildRouteMenu();
    buildDisplayMenu();
    buildHelpMenu();
    watchRoutePicks();
}

MainMenu::~MainMenu() = default;

QAction *MainMenu::buttonItem(QMenu *menu, const QString &text, QPushButton *button)
{
    QAction *item = menu->addAction(text);
    // The button's own command, whatever it does in the window's state.
    connect(item, &QAction::triggered, button, &QPushButton::click);
    followButton(item, button);
    return item;
}

// A hidden or disabled button's command is not offered: its item is disabled
// as long as the button is.
void MainMenu::followButton(QAction *item, QPushButton *button)
{
    m_followers.append({item, button});
    item->setEnabled(!button->isHidden() && button->isEnabled());
    button->installEventFilter(this);
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShowToParent || type == QEvent::HideToParent || type == QEvent::EnabledChange) {
        for (const auto &[item, button] : std::as_const(m_followers)) {
            if (button == watched)
                item->setEnabled(!button->isHidden() && button->isEnabled());
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainMenu::buildFileMenu()
{
    QMenu *file = m_menuBar->addMenu(QStringLiteral("&Fichier"));
    QAction *open = file->addAction(QStringLiteral("&Ouvrir GPX..."));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &MainMenu::openGpxFromDialog);
    followButton(open, m_controls.openGpxButton());

    m_recentMenu = file->addMenu(QStringLiteral("Fichiers &récents"));
    m_recentMenu->setToolTipsVisible(true);
    // Another tracelia may have opened files meanwhile.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainMenu::showRecentFiles);
    showRecentFiles();

    file->addSeparator();
    buttonItem(file, QStringLiteral("&Enregistrer dans la bibliothèque"), m_controls.saveRouteButton())
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    buttonItem(file, QStringLiteral("Enregistrer &texte"), m_controls.saveReportButton());
    // Offered once a route is drawn, as the report is.
    QAction *exportItem = file->addAction(QStringLiteral("E&xporter GPX..."));
    connect(exportItem, &QAction::triggered, this, &MainMenu::exportGpx);
    followButton(exportItem, m_controls.saveReportButton());
    QAction *print = file->addAction(QStringLiteral("&Imprimer la fiche..."));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, &MainMenu::printSheet);
    followButton(print, m_controls.saveReportButton());
    file->addSeparator();
    buttonItem(file, QStringLiteral("&Quitter"), m_controls.quitButton())
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainMenu::buildRouteMenu()
{
    QMenu *route = m_menuBar->addMenu(QStringLiteral("&Itinéraire"));
    buttonItem(route, QStringLiteral("&Nouveau"), m_controls.newRouteButton())
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    buttonItem(route, QStringLiteral("&Tracer"), m_controls.drawButton())
        ->setShortcut(QKeySequence(Qt::Key_F5));
    // It ends with a drawing: offered when « Tracer » is.
    // « &Renommer... » has the R.
    QAction *back = route->addAction(QStringLiteral("R&etour"));
    back->setToolTip(QStringLiteral("Retour : inverser l'itinéraire"));
    back->setStatusTip(back->toolTip());
    connect(back, &QAction::triggered, this, &MainMenu::reverseRoute);
    followButton(back, m_controls.drawButton());
    QAction *standardPace = route->addAction(QStringLiteral("&Allures par défaut"));
    standardPace->setToolTip(
        QStringLiteral("Allures par défaut : oublier vos allures gardées, V1 à V3 à 5, 4 et 3 km/h"));
    standardPace->setStatusTip(standardPace->toolTip());
    connect(standardPace, &QAction::triggered, this, [this] {
        if (m_gpx)
            m_gpx->forgetPace();
    });
    route->addSeparator();
    buttonItem(route, QStringLiteral("&Supprimer..."), m_controls.deleteRouteButton());
    buttonItem(route, QStringLiteral("&Renommer..."), m_controls.renameRouteButton());
}

void MainMenu::buildDisplayMenu()
{
    QMenu *display = m_menuBar->addMenu(QStringLiteral("&Affichage"));
    QMenu *sizes = display->addMenu(QStringLiteral("&Taille de l'affichage"));
    auto *group = new QActionGroup(sizes);
    group->setExclusive(true);
    const int stored = storedScale(m_services.settings->text(core::Setting::DisplayScale)).value_or(100);
    for (const int percent : displayScales) {
        QAction *item = sizes->addAction(QString::number(percent) + QStringLiteral(" %"));
        item->setCheckable(true);
        item->setChecked(percent == stored);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, percent] { chooseDisplayScale(percent); });
    }
}

void MainMenu::buildHelpMenu()
{
    // « Aid&e »: the A of « &Affichage » is taken.
    QMenu *help = m_menuBar->addMenu(QStringLiteral("Aid&e"));
    buttonItem(help, QStringLiteral("&Aide"), m_controls.helpButton())->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help->addAction(QStringLiteral("À &propos")), &QAction::triggered, this, &MainMenu::showAbout);
    buttonItem(help, QStringLiteral("&Licence"), m_controls.licenceButton());
}

void MainMenu::reverseRoute()
{
    GridControl *grid = m_controls.routeGrid();
    // The rows the drawing reads: the route's points, at most MaxPoints.
    const int points = std::min(
        {m_drawing ? m_drawing->pointCount() : grid->rowCount() - 1, grid->rowCount() - 1, route::MaxPoints});
    if (points < 2 || grid->columnCount() < 4) {
        m_services.messages->message(
            exclamation(QStringLiteral("Il faut au moins deux points pour inverser l'itinéraire.")));
        return;
    }
    QList<route::GridRow> rows;
    for (int row = 1; row <= points; ++row)
        rows.append({grid->cellText(row, 1), grid->cellText(row, 2), grid->cellText(row, 3)});
    // The texts as typed: nothing is read, so nothing is rounded. Writing them
    // marks the route changed, as any edit does.
    const QList<route::GridRow> back = route::reversed(rows);
    // A GPX track's own climb, which writing the grid forgets, walked back too.
    std::optional<route::ClimbDescent> trackClimb;
    QList<route::ClimbDescent> legClimbs;
    // Its points' places too, which the grid's edits forget as well.
    const QList<route::StartPosition> positions =
        m_drawing ? m_drawing->positions() : QList<route::StartPosition>();
    const QList<gpx::GpxPoint> track = m_drawing ? m_drawing->track() : QList<gpx::GpxPoint>();
    if (m_drawing && m_drawing->trackClimb() && m_drawing->trackLegClimbs().size() == points) {
        trackClimb = route::swapped(*m_drawing->trackClimb());
        legClimbs = route::reversedLegClimbs(m_drawing->trackLegClimbs());
    }
    for (int row = 1; row <= points; ++row) {
        const route::GridRow &texts = back[row - 1];
        grid->setCellText(row, 1, texts.name);
        grid->setCellText(row, 2, texts.altitude);
        grid->setCellText(row, 3, texts.distance);
    }
    if (m_drawing && trackClimb)
        m_drawing->setTrackClimb(trackClimb, legClimbs);
    // The recorded track stays as it was walked.
    if (m_drawing && positions.size() == points) {
        m_drawing->setPositions(QList(positions.rbegin(), positions.rend()), track);
        // The sun sets where the way back starts.
        m_drawing->setStartPosition(positions.last());
    }
    m_controls.drawButton()->click();
}

void MainMenu::exportGpx()
{
    if (!m_drawing)
        return;
    // What is written is what the grid shows: a name typed since is drawn first.
    if (m_drawing->gridChangedSinceDrawing())
        m_controls.drawButton()->click();
    const gpx::PlannedWalk walk{m_library.offeredName(), m_drawing->state().itinerary, m_drawing->positions(),
                                m_drawing->track()};
    const gpx::GpxWriting written = gpx::writeGpx(walk, m_services.clock->now());
    if (!written.bytes) {
        m_services.messages->message(exclamation(written.error));
        return;
    }

    Request request;
    request.filters = {QStringLiteral("Traces GPX (*.gpx)")};
    request.defaultSuffix = QStringLiteral("gpx");
    // The folder GPX files were last opened from or exported to, while it is still there.
    const QString last = m_services.settings->text(core::Setting::GpxFolder);
    const QString folder = !last.isEmpty() && QDir(last).exists() ? last : QDir::homePath();
    request.proposedName = QDir(folder).filePath(gpx::gpxFileName(m_library.offeredName()));
    const std::optional<QString> chosen = m_dialogs.saveFileName(request);
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    if (!path.endsWith(QLatin1StringView(".gpx"), Qt::CaseInsensitive))
        path += QStringLiteral(".gpx");
    if (!mayReplace(path))
        return;
    if (!m_files.write(path, *written.bytes)) {
        m_services.messages->message(exclamation(core::writeProblemText(path, m_files.lastWriteProblem())));
        return;
    }
    m_services.settings->setText(core::Setting::GpxFolder, QFileInfo(path).absolutePath());
}

bool MainMenu::mayReplace(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    const core::MessageService::Answer answer = m_services.messages->message(
        {QStringLiteral("Le fichier « %1 » existe déjà : le remplacer ?").arg(core::shownFileName(path)),
         core::MessageService::Buttons::YesNo,
         {},
         core::MessageService::Icon::Exclamation,
         core::MessageService::Answer::No});
    return answer == core::MessageService::Answer::Yes;
}

std::optional<QString> MainMenu::openFileName(const Request &request)
{
    m_chosenGpx = m_dialogs.openFileName(request);
    return m_chosenGpx;
}

std::optional<QString> MainMenu::saveFileName(const Request &request)
{
    return m_dialogs.saveFileName(request);
}

bool MainMenu::openGpx(const QString &path)
{
    if (!m_gpx->open(path))
        return false;
    remember(gpxPrefix + QFileInfo(path).absoluteFilePath());
    return true;
}

bool MainMenu::openGpxFromDialog()
{
    m_chosenGpx.reset();
    if (!m_gpx->openFromDialog())
        return false;
    if (m_chosenGpx)
        remember(gpxPrefix + QFileInfo(*m_chosenGpx).absoluteFilePath());
    return true;
}

QStringList MainMenu::storedRecentFiles() const
{
    QStringList entries;
    const QStringList lines = m_services.settings->text(core::Setting::RecentFiles).split(u'\n');
    for (const QString &line : lines) {
        // A hand-edited or damaged line is left out, not shown.
        if (knownEntry(line) && !entries.contains(line))
            entries.append(line);
        if (entries.size() == MaxRecentFiles)
            break;
    }
    return entries;
}

void MainMenu::storeRecentFiles(const QStringList &entries)
{
    m_services.settings->setText(core::Setting::RecentFiles, entries.join(u'\n'));
    showRecentFiles();
}

void MainMenu::remember(const QString &entry)
{
    // One entry a line: a name with a line end in it cannot be kept.
    if (entry.contains(u'\n') || entry.contains(u'\r'))
        return;
    // Read again first: another tracelia may have added its own.
    QStringList entries = storedRecentFiles();
    // Picking line after line of the same route writes nothing.
    if (entries.value(0) == entry)
        return;
    entries.removeAll(entry);
    entries.prepend(entry);
    storeRecentFiles(entries.mid(0, MaxRecentFiles));
}

void MainMenu::forget(const QString &entry)
{
    QStringList entries = storedRecentFiles();
    entries.removeAll(entry);
    storeRecentFiles(entries);
}

void MainMenu::showRecentFiles()
{
    m_recentMenu->clear();
    const QStringList entries = storedRecentFiles();
    int number = 0;
    for (const QString &entry : entries) {
        ++number;
        QString shown;
        QString where;
        if (entry.startsWith(gpxPrefix)) {
            const QString path = entry.mid(gpxPrefix.size());
            shown = QFileInfo(path).fileName();
            where = QDir::toNativeSeparators(path);
        } else {
            shown = entry.mid(routePrefix.size());
            where = QStringLiteral("Itinéraire de la bibliothèque ") + shown;
        }
        QAction *item = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(number).arg(menuText(shown)));
        item->setToolTip(where);
        item->setStatusTip(where);
        connect(item, &QAction::triggered, this, [this, entry] { openRecent(entry); });
    }
    if (entries.isEmpty())
        m_recentMenu->addAction(QStringLiteral("Aucun fichier récent"))->setEnabled(false);
    m_recentMenu->addSeparator();
    QAction *clear = m_recentMenu->addAction(QStringLiteral("Effacer la &liste"));
    clear->setEnabled(!entries.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { storeRecentFiles({}); });
}

void MainMenu::openRecent(const QString &entry)
{
    if (entry.startsWith(routePrefix))
        return openStoredRoute(entry.mid(routePrefix.size()));
    const QString path = entry.mid(gpxPrefix.size());
    if (!QFileInfo(path).isFile()) {
        m_services.messages->message(exclamation(
            QStringLiteral("Le fichier « %1 » n'existe plus : il est retiré des fichiers récents.")
                .arg(QDir::toNativeSeparators(path))));
        forget(entry);
        return;
    }
    openGpx(path);
}

void MainMenu::openStoredRoute(const QString &nameLine)
{
    QListWidget *routes = m_controls.storedRoutesList();
    QListWidget *names = m_controls.storedNamesList();
    // The lists as they are on disk: the route may have been deleted or
    // renamed since, here or by another tracelia.
    const bool listed = routes->isHidden() || routes->count() == 0;
    if (listed)
        m_library.listLibrary();
    else
        m_library.refreshLibrary();

    const QList<QListWidgetItem *> found = names->findItems(nameLine, Qt::MatchExactly);
    const int row = found.isEmpty() ? -1 : names->row(found.first());
    if (row < 0 || row >= routes->count()) {
        m_services.messages->message(exclamation(
            QStringLiteral("L'itinéraire « %1 » n'est plus dans la bibliothèque : il a été supprimé ou "
                           "renommé. Il est retiré des fichiers récents.")
                .arg(nameLine)));
        forget(routePrefix + nameLine);
        return;
    }
    if (routes->currentRow() != row)
        routes->setCurrentRow(row);
    else if (!listed) // the listing has just picked it
        m_library.pickRoute(row);
    remember(routePrefix + nameLine);
}

void MainMenu::watchRoutePicks()
{
    QListWidget *routes = m_controls.storedRoutesList();
    // Listing the library empties the list, then picks its last route: that
    // pick is the program's, not one to remember. A list filled again with
    // its signals held back picks nothing.
    connect(routes->model(), &QAbstractItemModel::modelReset, this,
            [this, routes] { m_listingPick = !routes->signalsBlocked(); });
    // A pick in either list moves the routes list (the names list follows it).
    connect(routes, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || std::exchange(m_listingPick, false))
            return;
        routePicked(row);
    });
    // A click on the line already selected picks it again.
    for (QListWidget *list : {routes, m_controls.storedNamesList()})
        connect(list, &QAbstractItemView::clicked, this,
                [this, routes] { routePicked(routes->currentRow()); });
}

void MainMenu::routePicked(int row)
{
    QListWidget *routes = m_controls.storedRoutesList();
    QListWidget *names = m_controls.storedNamesList();
    if (row < 0 || row >= routes->count())
        return;
    // The name line holds the number and the name; a damaged names list leaves the index line.
    remember(routePrefix + (row < names->count() ? names->item(row) : routes->item(row))->text());
}

void MainMenu::printSheet()
{
    const QList<EditorWindow *> before = editorWindows();
    // The report's file is named by the clock's minute and second when it is
    // written, and it grows by the report: it is one of the two names around now.
    const QDateTime now = m_services.clock->now();
    const std::array names = {route::reportFileName(now), route::reportFileName(now.addSecs(1))};
    std::array<qint64, 2> sizes{};
    for (std::size_t i = 0; i < names.size(); ++i)
        sizes[i] = m_files.size(names[i]).value_or(-1);

    m_controls.saveReportButton()->click();

    bool written = false;
    for (std::size_t i = 0; i < names.size(); ++i)
        written = written || m_files.size(names[i]).value_or(-1) > sizes[i];
    // A report that could not be written has said so; nothing else is printed instead.
    if (!written)
        return;
    if (EditorWindow *editor = reportEditor(before))
        editor->printReport();
}

// The editor the report opened: the one it made, or the one already there.
EditorWindow *MainMenu::reportEditor(const QList<EditorWindow *> &before)
{
    if (m_editor)
        return m_editor;
    const QList<EditorWindow *> found = editorWindows();
    for (EditorWindow *editor : std::as_const(found)) {
        if (!before.contains(editor))
            return m_editor = editor;
    }
    if (found.size() == 1)
        return m_editor = found.first();
    return nullptr;
}

void MainMenu::showAbout()
{
    AboutDialog about(m_window);
    about.setCredits(aboutCredits());
    about.exec();
}

void MainMenu::chooseDisplayScale(int percent)
{
    const QString stored = m_services.settings->text(core::Setting::DisplayScale);
    if (storedScale(stored).value_or(100) == percent)
        return;
    m_services.settings->setText(core::Setting::DisplayScale, QString::number(percent));
    m_services.messages->message(
        QStringLiteral("La nouvelle taille s'appliquera au prochain démarrage de Tracelia."));
}

void MainMenu::applyDisplayScale(const core::Settings &settings)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const std::optional<int> percent = storedScale(settings.text(core::Setting::DisplayScale));
    if (!percent || *percent == 100)
        return;
    qputenv("QT_SCALE_FACTOR", QString::number(*percent / 100.0).toLatin1());
}

} // namespace gui
