// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/GpxOpening.h"

#include "core/TextValues.h"
#include "editor/FileDialogs.h"
#include "gpx/GpxImport.h"
#include "gpx/ReadingCaption.h"
#include "gpx/WalkerPace.h"
#include "gui/mainwindow/GridTyping.h"
#include "gui/mainwindow/LibraryAccess.h"
#include "gui/mainwindow/MainWindowControls.h"
#include "gui/mainwindow/RouteChanges.h"
#include "gui/mainwindow/RouteDrawing.h"
#include "gui/widgets/Caption.h"
#include "gui/widgets/GridControl.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace gui {

GpxOpening::GpxOpening(MainWindowControls &controls, const core::Services &services, core::FileStore &files,
                       editor::FileDialogs &dialogs, RouteDrawing &drawing, GridTyping &typing,
                       LibraryAccess &library)
    : m_controls(controls), m_services(services), m_files(files), m_dialogs(dialogs), m_drawing(drawing),
      m_typing(typing), m_library(library)
{
    // Only the user's keys or paste count: the settings restored at start-up set the box by program.
    QLineEdit *pausePoint = m_controls.pausePointBox();
    m_pauseTyping = QObject::connect(pausePoint, &QLineEdit::textEdited, pausePoint,
                                     [this] { m_pausePointTyped = true; });
}

GpxOpening::~GpxOpening()
{
    QObject::disconnect(m_pauseTyping);
}

bool GpxOpening::openFromDialog()
{
    editor::FileDialogs::Request request;
    request.filters = {QStringLiteral("Traces GPX (*.gpx)"), QStringLiteral("Tous les fichiers (*)")};
    // Where the last GPX file came from, while that folder is still there.
    const QString last = m_services.settings->text(core::Setting::GpxFolder);
    request.folder = !last.isEmpty() && QDir(last).exists() ? last : QDir::homePath();
    const std::optional<QString> chosen = m_dialogs.openFileName(request);
    return chosen && !chosen->isEmpty() && open(*chosen);
}

// A recorded walk knows the walker's pace: its speeds can replace the boxes',
// and be kept with those of the walks kept before.
void GpxOpening::offerSpeeds(const gpx::WalkSpeeds &speeds)
{
    using core::MessageService;
    QLineEdit *boxes[] = {m_controls.gentleSpeedBox(), m_controls.mediumSpeedBox(),
                          m_controls.steepSpeedBox()};
    const std::array<QString, 3> boxTexts = {boxes[0]->text(), boxes[1]->text(), boxes[2]->text()};
    // A damaged kept pace is as none: keeping this walk starts a new one.
    const gpx::WalkerPace kept =
        gpx::WalkerPace::fromText(m_services.settings->text(core::Setting::WalkerPace))
            .value_or(gpx::WalkerPace())
            .withWalk(speeds);
    const QString question = gpx::walkSpeedsQuestion(speeds, boxTexts) + QStringLiteral("\n\n") +
                             gpx::keepPaceQuestion(speeds, kept, boxTexts);
    MessageService::Box box{question, MessageService::Buttons::YesNoOther, QString(),
                            MessageService::Icon::None,
                            // A speed left out as implausible makes keeping the boxes the safer choice.
                            speeds.allPlausible() ? MessageService::Answer::Yes : MessageService::Answer::No};
    box.otherButton = gpx::KeepPaceButton;
    const MessageService::Answer answer = m_services.messages->message(box);
    if (answer == MessageService::Answer::Yes) {
        for (int i = 0; i < 3; ++i) {
            if (speeds.kmh[i])
                boxes[i]->setText(gpx::speedText(*speeds.kmh[i]));
        }
    } else if (answer == MessageService::Answer::Other) {
        // Settings that could not be read may hold a pace of the user's: it is not written over.
        if (m_services.settings->readable())
            m_services.settings->setText(core::Setting::WalkerPace, kept.text());
        for (int i = 0; i < 3; ++i) {
            if (const std::optional<double> kmh = kept.figure(gpx::WalkerPace::Figure(i)))
                boxes[i]->setText(gpx::speedText(*kmh));
        }
    } else {
        return;
    }
    m_drawing.draw();
}

void GpxOpening::forgetPace()
{
    if (m_services.settings->readable())
        m_services.settings->setText(core::Setting::WalkerPace, QString());
    const std::array<QLineEdit *, 3> boxes = {m_controls.gentleSpeedBox(), m_controls.mediumSpeedBox(),
                                              m_controls.steepSpeedBox()};
    for (int i = 0; i < 3; ++i)
        boxes[i]->setText(QString::number(5 - i));
    // The itinerary on screen follows the boxes, as after « Oui ».
    if (m_drawing.pointCount() > 0)
        m_drawing.draw();
}

QString GpxOpening::droppedGpxFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1StringView(".gpx"), Qt::CaseInsensitive))
            return url.toLocalFile();
    }
    return QString();
}

std::optional<gpx::ImportResult> GpxOpening::import(const QByteArray &bytes, const QString &fileName)
{
    // The worker owns copies of what it reads: a cancelled reading may end after this call.
    QFutureWatcher<gpx::ImportResult> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<gpx::ImportResult>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([bytes, fileName] { return gpx::importGpx(bytes, fileName); }));

    // A short reading shows nothing; the window keeps painting, and ignores
    // clicks and keys until the route is in.
    QTimer delay;
    delay.setSingleShot(true);
    delay.setTimerType(Qt::PreciseTimer); // a coarse one may fire a little early
    QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    delay.start(ProgressDelayMs);
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!watcher.isFinished()) {
        QProgressDialog progress(QStringLiteral("Lecture de la trace GPX..."), QStringLiteral("Annuler"), 0,
                                 0, m_controls.routeGrid()->window());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        progress.show();
        if (!watcher.isFinished())
            loop.exec();
        if (!watcher.isFinished())
            return std::nullopt; // Annuler: the worker's result is dropped
    }
    return watcher.result();
}

bool GpxOpening::open(const QString &path)
{
    if (m_reading)
        return false;
    gpx::ImportResult result;
    {
        // The bytes are read here, through the store; only their parsing leaves the event thread.
        const gpx::GpxBytes read = gpx::readGpxBytes(m_files, path);
        if (read.bytes) {
            m_reading = true;
            std::optional<gpx::ImportResult> imported = import(*read.bytes, QFileInfo(path).fileName());
            m_reading = false;
            if (!imported)
                return false;
            result = *std::move(imported);
        } else {
            result.error = read.error;
        }
    }
    if (!result.route) {
        // The route on screen stays as it was.
        m_services.messages->message({result.error,
                                      core::MessageService::Buttons::Ok,
                                      QString(),
                                      core::MessageService::Icon::Exclamation,
                                      {}});
        return false;
    }

    // As "New" with "No" to keeping the data: every row is the file's.
    const QList<route::RoutePoint> &points = result.route->route.points;
    const bool metres = m_controls.metresCheck()->isChecked();
    GridControl *grid = m_controls.routeGrid();
    grid->setRows(int(points.size()) + 1);
    for (int row = 1; row <= points.size(); ++row) {
        const route::RoutePoint &point = points[row - 1];
        grid->setCellText(row, 0, QString::number(row));
        grid->setCellText(row, 1, point.name);
        grid->setCellText(row, 2, QString::number(std::lround(point.altitude)));
        // Legs to the metre, in the unit the grid is read in.
        grid->setCellText(row, 3,
                          metres ? QString::number(std::llround(point.legKm * 1000.0))
                                 : core::generalNumber(point.legKm));
    }
    m_drawing.setPointCount(int(points.size()));
    if (RouteChanges *changes = RouteChanges::of(grid->window()))
        changes->markUnchanged();
    m_library.offerName(result.route->name);
    m_typing.restart();
    // The file, and what of it became the route: every track joined, or its route.
    gui::setCaption(m_controls.routeFileLabel(),
                    QFileInfo(path).fileName() + QStringLiteral(" : ") + gpx::readingCaption(*result.route));
    m_controls.saveRouteButton()->setVisible(true);
    m_services.settings->setText(core::Setting::GpxFolder, QFileInfo(path).absolutePath());
    if (const std::optional<gpx::TrackClimb> &climb = result.route->climb)
        m_drawing.setTrackClimb(route::ClimbDescent{climb->climb, climb->descent}, result.route->legClimbs);
    m_drawing.setStartPosition(result.route->start);
    m_drawing.setPositions(result.route->positions, result.route->track);
    // The sample's pause, or a kept one, would land on any point of the new track.
    if (!m_pausePointTyped)
        m_controls.pausePointBox()->setText(QStringLiteral("0"));
    m_drawing.draw();
    if (result.route->speeds)
        offerSpeeds(*result.route->speeds);
    return true;
}

} // namespace gui
