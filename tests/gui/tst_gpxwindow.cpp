// SPDX-License-Identifier: GPL-3.0-or-later
// A GPX file opened in the main window: the grid takes its route and draws
// it; a file that cannot be used leaves the route on screen as it was.
#include "core/ProgramFolder.h"
#include "gpx/WalkerPace.h"
#include "route/ItineraryRecords.h"
#include "tests/gpx/GpxSamples.h"
#include "tests/support/MainWindowFixture.h"

#include "gui/services/FrenchUi.h"
#include "gui/widgets/GridControl.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace gui;
using namespace gpxsamples;

class TestGpxWindow : public QObject, private MainWindowFixture
{
    Q_OBJECT

    QStringList gridCells() const
    {
        auto *grid = control<GridControl>("Grille1");
        QStringList cells;
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column)
                cells.append(grid->cellText(row, column));
        }
        return cells;
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir::current().absoluteFilePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A planned route of named points 1000 m apart along a meridian (the arc
    // from 42.8° to each point is within 5 cm of whole kilometres), at the given
    // elevations: too far apart to be smoothed, they keep their heights.
    static QByteArray plannedRoute(const QList<int> &elevations)
    {
        QByteArray body = "<rte><name>Plan</name>\n";
        for (int i = 0; i < elevations.size(); ++i)
            body += point("rtept", 42.8 + 0.0090018 * i, 0.1,
                          "<ele>" + QByteArray::number(elevations[i]) + "</ele><name>P" +
                              QByteArray::number(i + 1) + "</name>");
        return gpx11(body + "</rte>\n");
    }

    // The summary's last line, "D+ ... m  D- ... m".
    QString climbLine() const { return lines("Liste2").last(); }

    // The ascents and descents of the report's legs, added up.
    // The records of the text report the window writes now; none when it wrote no single report.
    QStringList reportRecords()
    {
        // The editor it opens makes the program's folder (a test one) current.
        const QDir folder = QDir::current();
        m_window->writeReport();
        const QStringList reports = folder.entryList({QStringLiteral("it*.txt")});
        QStringList records;
        QFile report(reports.size() == 1 ? folder.filePath(reports.first()) : QString());
        if (report.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : report.readAll().split('\n')) {
                const QByteArray quoted = line.trimmed();
                if (quoted.size() >= 2)
                    records << QString::fromLatin1(quoted.sliced(1, quoted.size() - 2));
            }
        }
        QDir(core::programFolder()).removeRecursively();
        QDir::setCurrent(folder.path());
        return records;
    }

    // The report's legs' ascents and descents, added up.
    std::pair<long, long> reportClimbs()
    {
        const QStringList records = reportRecords();
        if (records.isEmpty())
            return {-1, -1};
        double ascents = 0, descents = 0;
        for (const QString &record : records) {
            if (const std::optional<route::ItineraryPoint> leg = route::parseItineraryRecord(record)) {
                ascents += leg->ascentMetres;
                descents += leg->descentMetres;
            }
        }
        return {std::lround(ascents), std::lround(descents)};
    }

private slots:
    void initTestCase()
    {
        gui::installFontSubstitutions();
        QStandardPaths::setTestModeEnabled(true); // the editor's folder
    }
    void init()
    {
        openWindowInLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        m_window->startUp();
    }
    void cleanup() { closeWindowAndLocale(); }

    void opensAndDraws()
    {
        const QString path = writeFile(QStringLiteral("pic.gpx"), RecordedHike::file());
        QVERIFY(m_window->openGpx(path));
        QVERIFY(m_messages.boxes.isEmpty());

        auto *grid = control<GridControl>("Grille1");
        // 7955.6 m of track: one point per 300 m, 26, and the three waypoints' points.
        QCOMPARE(grid->rowCount(), 30);
        QCOMPARE(m_window->pointCount(), 29);
        QCOMPARE(grid->cellText(0, 1), QString("NOM"));
        QCOMPARE(grid->cellText(1, 0), QString("1"));
        QCOMPARE(grid->cellText(1, 1), QString("Tour du Pic"));
        QCOMPARE(grid->cellText(1, 3), QString("0"));
        QCOMPARE(grid->cellText(29, 0), QString("29"));
        QCOMPARE(grid->cellText(29, 1), QString("Tour du Pic"));
        // Legs in km to the metre: at most three decimals.
        QVERIFY(QRegularExpression("^\\d+(\\.\\d{1,3})?$").match(grid->cellText(2, 3)).hasMatch());
        // The file and what of it was read: one track of 7955.6 m (below).
        QCOMPARE(control<QLabel>("Etiquette20")->text(), QString("pic.gpx : 1 trace, 8,0 km"));

        // Drawn: the itinerary ends at point 50, and the summary's distance is
        // the track's length, 7955.6 m by gpxpy's length_2d (on a sphere, within
        // half a percent of the ellipsoid's).
        QVERIFY2(lines("Liste1").last().startsWith("29 : Arrivée"), qPrintable(lines("Liste1").last()));
        const QString distance = lines("Liste2").value(0);
        QVERIFY2(distance.startsWith("Distance : "), qPrintable(distance));
        const double kilometres = distance.mid(11).section(' ', 0, 0).toDouble();
        QVERIFY2(std::abs(kilometres - 7.9556) < 7.9556 * 0.005, qPrintable(distance));

        // The save offers the route's name.
        m_messages.queueInput(QStringLiteral("Tour du Pic"));
        QTest::mouseClick(control<QPushButton>("Commande6"), Qt::LeftButton);
        QCOMPARE(m_messages.inputs.size(), 1);
        QCOMPARE(m_messages.inputs[0].defaultAnswer, QString("Tour du Pic"));
    }

    void badFileKeepsTheRoute_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not XML")
            << QByteArray("pas du tout du XML")
            << "Le fichier mauvais.gpx n'est pas un fichier GPX : son contenu n'est pas du XML "
               "(ligne 1).";
        QTest::newRow("no elevations")
            << gpx11("<rte><rtept lat=\"1\" lon=\"1\"/><rtept lat=\"1.1\" lon=\"1\"/></rte>")
            << "Le fichier mauvais.gpx ne contient pas d'altitudes : impossible de tracer "
               "le profil.";
        // Eight lines of heading and waypoints, then fixes of 99 bytes a line.
        QTest::newRow("truncated")
            << RecordedHike::file().left(100000)
            << "Le fichier mauvais.gpx est incomplet, il s'arrête à la ligne 1014 : impossible "
               "de tracer le profil.";
    }

    // The route on screen stays when a file is refused, and the box says why.
    void refusalKeepsTheRoute(const QString &path, const QString &message)
    {
        m_window->setPointCount(6);
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        const QStringList cells = gridCells();
        const QStringList itinerary = lines("Liste1");

        QVERIFY(!m_window->openGpx(path));
        QCOMPARE(m_messages.boxes.size(), 1);
        QCOMPARE(m_messages.boxes[0].text, message);
        QCOMPARE(m_messages.boxes[0].icon, core::MessageService::Icon::Exclamation);
        QCOMPARE(gridCells(), cells);
        QCOMPARE(m_window->pointCount(), 6);
        QCOMPARE(lines("Liste1"), itinerary);

        // And the save still offers no name of its own.
        m_messages.queueInput(QString());
        QTest::mouseClick(control<QPushButton>("Commande6"), Qt::LeftButton);
        QCOMPARE(m_messages.inputs.last().defaultAnswer, QString("?"));
    }

    void badFileKeepsTheRoute()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        refusalKeepsTheRoute(writeFile(QStringLiteral("mauvais.gpx"), bytes), message);
    }

    // What is not a regular file is refused at once, without waiting on a
    // pipe nobody writes or reading a device that never ends.
    void notAFileKeepsTheRoute_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString notAFile =
            QStringLiteral("mauvais.gpx n'est pas un fichier ordinaire (c'est un dossier, "
                           "un périphérique ou un tube) : il n'est pas lu. Impossible de "
                           "tracer le profil.");
        QTest::newRow("named pipe") << "fifo" << notAFile;
        QTest::newRow("link to /dev/zero") << "zero" << notAFile;
        QTest::newRow("folder") << "folder" << notAFile;
        QTest::newRow("50 MB and one byte")
            << "big"
            << "Le fichier mauvais.gpx est trop gros (plus de 50 Mo) pour une trace GPX : il n'est pas lu.";
    }
    void notAFileKeepsTheRoute()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("mauvais.gpx"));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == "folder")
            QVERIFY(QDir::current().mkdir(QStringLiteral("mauvais.gpx")));
        else {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(50LL * 1024 * 1024 + 1));
        }
        refusalKeepsTheRoute(path, message);
    }

    // A path ending in "/" has no file name: the message names the whole path.
    void pathEndingInSlashIsNamed()
    {
        QVERIFY(QDir::current().mkdir(QStringLiteral("traces")));
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("traces")) + u'/';
        refusalKeepsTheRoute(path,
                             path + QStringLiteral(" n'est pas un fichier ordinaire (c'est un dossier, un "
                                                   "périphérique ou un tube) : il n'est pas lu. Impossible "
                                                   "de tracer le profil."));
    }

    // A long reading shows its progress box after half a second, the window
    // running meanwhile; "Annuler" leaves the route as it was, and says nothing.
    void longReadingCancelled()
    {
        // The hike's fixes thirty times over: some 90 000 fixes, 10 MB, seconds of parsing here.
        const QByteArray hike = RecordedHike::file();
        const qsizetype first = hike.indexOf("<trkpt"), last = hike.lastIndexOf("</trkseg>");
        QByteArray body = "<trk><trkseg>\n";
        for (int i = 0; i < 30; ++i)
            body += hike.mid(first, last - first).replace("</trkseg><trkseg>\n", "");
        const QString path = writeFile(QStringLiteral("longue.gpx"), gpx11(body + "</trkseg></trk>\n"));

        m_window->setPointCount(6);
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        const QStringList cells = gridCells();
        const QStringList itinerary = lines("Liste1");
        const QString caption = control<QLabel>("Etiquette20")->text();

        QString shownText;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QProgressDialog *progress : m_window->findChildren<QProgressDialog *>()) {
                if (!progress->isVisible())
                    continue;
                shownText = progress->labelText();
                for (QPushButton *button : progress->findChildren<QPushButton *>()) {
                    if (button->text() == QStringLiteral("Annuler"))
                        QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        });
        poll.start(50);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!m_window->openGpx(path));
        poll.stop();
        QCOMPARE(shownText, QStringLiteral("Lecture de la trace GPX..."));
        QVERIFY2(elapsed.elapsed() >= 500, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(m_messages.boxes.isEmpty());
        QCOMPARE(gridCells(), cells);
        QCOMPARE(m_window->pointCount(), 6);
        QCOMPARE(lines("Liste1"), itinerary);
        QCOMPARE(control<QLabel>("Etiquette20")->text(), caption);
    }

    // With "Mètres" ticked the grid shows the same legs in whole metres, and
    // the same route is drawn.
    void legsInMetres()
    {
        const QString path = writeFile(QStringLiteral("pic.gpx"), RecordedHike::file());
        QVERIFY(m_window->openGpx(path));
        auto *grid = control<GridControl>("Grille1");
        QStringList kilometres;
        for (int row = 1; row <= 29; ++row)
            kilometres.append(grid->cellText(row, 3));
        const QStringList itinerary = lines("Liste1");

        control<QCheckBox>("Coche12")->setChecked(true);
        QVERIFY(m_window->openGpx(path));
        const QRegularExpression whole(QStringLiteral("^\\d+$"));
        for (int row = 1; row <= 29; ++row) {
            const QString metres = grid->cellText(row, 3);
            QVERIFY2(whole.match(metres).hasMatch(), qPrintable(metres));
            QCOMPARE(metres.toLongLong(), std::llround(kilometres[row - 1].toDouble() * 1000));
            QVERIFY2(whole.match(grid->cellText(row, 2)).hasMatch(), qPrintable(grid->cellText(row, 2)));
        }
        QCOMPARE(lines("Liste1"), itinerary);
    }

    // "Ouvrir GPX..." and Ctrl+O ask for a file in a dialog, in the folder of
    // the last GPX file opened (the home folder at first), and open it as a drop does.
    void openFromTheDialog_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("Ctrl+O") << true;
    }
    void openFromTheDialog()
    {
        QFETCH(bool, byKey);
        QDir().mkdir(QStringLiteral("traces"));
        const QString path = writeFile(QStringLiteral("traces/pic.gpx"), RecordedHike::file());
        const auto ask = [&] {
            if (byKey) {
                m_window->show();
                m_window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
                QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
            } else {
                QTest::mouseClick(control<QPushButton>("Commande13"), Qt::LeftButton);
            }
        };
        QCOMPARE(control<QPushButton>("Commande13")->text(), QString("Ouvrir GPX..."));

        m_dialogs.queueAnswer(path);
        ask();
        QCOMPARE(m_dialogs.asked.size(), 1);
        const editor::FileDialogs::Request &first = m_dialogs.asked[0].request;
        QVERIFY(!m_dialogs.asked[0].save);
        QCOMPARE(first.filters, QStringList({"Traces GPX (*.gpx)", "Tous les fichiers (*)"}));
        QCOMPARE(first.folder, QDir::homePath());
        QCOMPARE(control<GridControl>("Grille1")->rowCount(), 30);
        QCOMPARE(control<QLabel>("Etiquette20")->text(), QString("pic.gpx : 1 trace, 8,0 km"));

        // Cancelled: the route stays; the next dialog opens where the last file was.
        const QStringList cells = gridCells();
        m_dialogs.queueAnswer(std::nullopt);
        ask();
        QCOMPARE(m_dialogs.asked.size(), 2);
        QCOMPARE(m_dialogs.asked[1].request.folder, QFileInfo(path).absolutePath());
        QCOMPARE(gridCells(), cells);
    }

    // F1 does what "Aide ?" does.
    void f1ShowsTheHelp()
    {
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_messages.boxes.clear();
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QCOMPARE(m_messages.boxes.size(), 1);
        QVERIFY(m_messages.boxes[0].text.startsWith(QString(" Bienvenue !")));
    }

    // A recorded walk offers its own speeds: Oui writes them into V1 to V3,
    // with the locale's separator, and draws again with them; Non keeps the boxes.
    void learnedSpeeds_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Oui") << true;
        QTest::newRow("Non") << false;
    }
    void learnedSpeeds()
    {
        QFETCH(bool, yes);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        Recording walk(5.0, 0.0);
        walk.walk(1500, 2, 4.8);
        walk.stand(300);
        walk.walk(1200, 7, 3.6);
        walk.walk(800, 15, 2.4);
        walk.walk(700, -13, 2.4);
        walk.walk(1000, -1, 4.8);
        const QString path = writeFile(QStringLiteral("marche.gpx"), walk.gpx());
        m_messages.boxes.clear();
        m_messages.queueAnswer(yes ? core::MessageService::Answer::Yes : core::MessageService::Answer::No);
        QVERIFY(m_window->openGpx(path));
        QCOMPARE(m_messages.boxes.size(), 1);
        QCOMPARE(m_messages.boxes[0].text.section(QString("\n\n"), 0, 0),
                 QString("Cette trace est une marche enregistrée : utiliser ses vitesses ? "
                         "V1 4,8 km/h, V2 3,6 km/h, V3 2,4 km/h"));
        QCOMPARE(m_messages.boxes[0].buttons, core::MessageService::Buttons::YesNoOther);
        const QStringList boxes = {control<QLineEdit>("Texte7")->text(), control<QLineEdit>("Texte8")->text(),
                                   control<QLineEdit>("Texte9")->text()};
        QCOMPARE(boxes, yes ? QStringList({"4,8", "3,6", "2,4"}) : QStringList({"5", "4", "3"}));
        // The itinerary walks at the speeds in the boxes: the first leg, at 2 %, at V1.
        const QLocale french(QLocale::French, QLocale::France);
        const double km = french.toDouble(control<GridControl>("Grille1")->cellText(2, 3));
        const QString first = lines("Liste1").at(2);
        const QRegularExpression minutes(QStringLiteral(" (\\d+,\\d) mn "));
        const QRegularExpressionMatch walked = minutes.match(first);
        QVERIFY2(walked.hasMatch(), qPrintable(first));
        QVERIFY2(std::fabs(french.toDouble(walked.captured(1)) - km / (yes ? 4.8 : 5.0) * 60) <= 0.05,
                 qPrintable(first));

        // A track without times asks nothing.
        m_messages.boxes.clear();
        QVERIFY(m_window->openGpx(writeFile(QStringLiteral("pic.gpx"), RecordedHike::file())));
        QVERIFY(m_messages.boxes.isEmpty());
    }

    // The question's three answers on a walk whose fixes are too far apart to be
    // smoothed, worked out by hand: V1 2500 m in 1875 s (4.8 km/h), V2 1200 m in
    // 1200 s (3.6), V3 1800 m in 2700 s (2.4); 120 m up in 1200 s (360 m/h), 130 m
    // down in 1500 s (312 m/h); 5775 s of walking, 1 h 36. The walk kept before
    // (6 h: V1 4.4, V2 3.2, V3 2.4, up 300, down 500) combines by time, with
    // h = 5775 / 3600: V1 (6 * 4.4 + 4.8 h) / (6 + h) = 4.484, V2 3.284, up 312.66,
    // down 460.34; 456.25 min in all, 7 h 36.
    void keptPace_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<core::MessageService::Answer>("answer");
        QTest::addColumn<QString>("kept");      // what the question says keeping gives
        QTest::addColumn<QStringList>("boxes"); // V1 to V3 after the answer
        QTest::addColumn<bool>("storedKept");   // the stored pace as it was
        using Answer = core::MessageService::Answer;
        const QString alone = "V1 4,8 km/h, V2 3,6 km/h, V3 2,4 km/h, à plat 4,8 km/h, montée 360 m/h, "
                              "descente 312 m/h, d'après 1 marche, 1 h 36 de marche.";
        const QString before = "1;1;6;4.4;6;3.2;6;2.4;6;4.4;6;300;6;500;6";
        const QString combined = "V1 4,5 km/h, V2 3,3 km/h, V3 2,4 km/h, à plat 4,5 km/h, montée 313 m/h, "
                                 "descente 460 m/h, d'après 2 marches, 7 h 36 de marche.";
        QTest::newRow("Oui") << QString() << Answer::Yes << alone << QStringList{"4,8", "3,6", "2,4"} << true;
        QTest::newRow("Non") << QString() << Answer::No << alone << QStringList{"5", "4", "3"} << true;
        QTest::newRow("Garder") << QString() << Answer::Other << alone << QStringList{"4,8", "3,6", "2,4"}
                                << false;
        QTest::newRow("Oui, a walk kept before")
            << before << Answer::Yes << combined << QStringList{"4,8", "3,6", "2,4"} << true;
        QTest::newRow("Garder, a walk kept before")
            << before << Answer::Other << combined << QStringList{"4,5", "3,3", "2,4"} << false;
        QTest::newRow("Garder, a damaged pace kept")
            << "1;1;6;4,4" << Answer::Other << alone << QStringList{"4,8", "3,6", "2,4"} << false;
    }
    void keptPace()
    {
        QFETCH(QString, stored);
        QFETCH(core::MessageService::Answer, answer);
        QFETCH(QString, kept);
        QFETCH(QStringList, boxes);
        QFETCH(bool, storedKept);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        m_settings->setText(core::Setting::WalkerPace, stored);
        gpxsamples::Recording walk(40.0, 0.0);
        walk.walk(1500, 2, 4.8);
        walk.walk(1200, 7, 3.6);
        walk.walk(800, 15, 2.4);
        walk.walk(1000, -13, 2.4);
        walk.walk(1000, -1, 4.8);
        m_messages.boxes.clear();
        m_messages.queueAnswer(answer);
        QVERIFY(m_window->openGpx(writeFile(QStringLiteral("allures.gpx"), walk.gpx())));
        QCOMPARE(m_messages.boxes.size(), 1);
        const core::MessageService::Box &box = m_messages.boxes[0];
        QCOMPARE(box.buttons, core::MessageService::Buttons::YesNoOther);
        QCOMPARE(box.otherButton, QString("Garder ces allures"));
        QCOMPARE(box.text, "Cette trace est une marche enregistrée : utiliser ses vitesses ? V1 4,8 km/h, "
                           "V2 3,6 km/h, V3 2,4 km/h\n\nAllures DIN 33466 de cette marche : à plat 4,8 km/h, "
                           "montée 360 m/h, descente 312 m/h.\n« Garder ces allures » les garde comme les "
                           "vôtres : " +
                               kept);
        QCOMPARE((QStringList{control<QLineEdit>("Texte7")->text(), control<QLineEdit>("Texte8")->text(),
                              control<QLineEdit>("Texte9")->text()}),
                 boxes);
        const QString now = m_settings->text(core::Setting::WalkerPace);
        if (storedKept) {
            QCOMPARE(now, stored);
            return;
        }
        // What was kept reads back as the pace the question offered.
        const std::optional<gpx::WalkerPace> pace = gpx::WalkerPace::fromText(now);
        QVERIFY2(pace, qPrintable(now));
        const QLocale french(QLocale::French, QLocale::France);
        QCOMPARE(gpx::keepPaceQuestion(gpx::WalkSpeeds(), *pace, {}, french).section(QString("vôtres : "), 1),
                 kept);
    }

    // « Allures par défaut » forgets the kept pace: V1 to V3 back to 5, 4 and 3,
    // the itinerary drawn again with them.
    void standardPaceForgetsTheKept()
    {
        const QString kept = "1;1;6;4.4;6;3.2;6;2.4;6;4.4;6;300;6;500;6";
        m_settings->setText(core::Setting::WalkerPace, kept);
        for (const char *box : {"Texte7", "Texte8", "Texte9"})
            control<QLineEdit>(box)->setText(QStringLiteral("2"));
        QAction *standard = nullptr;
        for (QAction *action : m_window->findChildren<QAction *>()) {
            if (QString(action->text()).remove(u'&') == QStringLiteral("Allures par défaut"))
                standard = action;
        }
        QVERIFY(standard);
        standard->trigger();
        QCOMPARE((QStringList{control<QLineEdit>("Texte7")->text(), control<QLineEdit>("Texte8")->text(),
                              control<QLineEdit>("Texte9")->text()}),
                 (QStringList{"5", "4", "3"}));
        QCOMPARE(m_settings->text(core::Setting::WalkerPace), QString());
    }

    // While the route is the import, D+ and D- are the whole track's; once an
    // altitude is changed they are the grid route's own.
    void climbOfTheWholeTrack()
    {
        Recording bumps(5.0, 0.0);
        for (int i = 0; i < 100; ++i) {
            bumps.walk(100, 10, 4.0);
            bumps.walk(100, -10, 4.0);
        }
        QVERIFY(m_window->openGpx(writeFile(QStringLiteral("bosses.gpx"), bumps.gpx())));
        const auto climbOf = [](const QString &line) {
            const QRegularExpression figures(QStringLiteral("^D\\+ (\\d+) m  D- (\\d+) m$"));
            const QRegularExpressionMatch match = figures.match(line);
            return match.hasMatch() ? std::pair(match.captured(1).toInt(), match.captured(2).toInt())
                                    : std::pair(-1, -1);
        };
        // 100 bumps of 10 m, their tops rounded by the smoothing: far more than 50 points can hold.
        const auto whole = climbOf(lines("Liste2").last());
        QVERIFY2(whole.first >= 600 && whole.first <= 1000, qPrintable(lines("Liste2").last()));

        // The report's legs carry their part of the track's climb, adding up to the
        // whole, and the report says where the track starts.
        // The editor it opens makes the program's folder (a test one) current.
        const QDir folder = QDir::current();
        m_window->writeReport();
        QDir(core::programFolder()).removeRecursively();
        const QStringList reports = folder.entryList({QStringLiteral("it*.txt")});
        QCOMPARE(reports.size(), 1);
        QFile report(folder.filePath(reports.first()));
        QVERIFY(report.open(QIODevice::ReadOnly));
        double ascents = 0, descents = 0;
        int legs = 0;
        std::optional<route::StartPosition> start;
        for (const QByteArray &line : report.readAll().split('\n')) {
            const QByteArray quoted = line.trimmed();
            if (quoted.size() < 2)
                continue;
            const QString record = QString::fromLatin1(quoted.sliced(1, quoted.size() - 2));
            if (const std::optional<route::ItineraryPoint> point = route::parseItineraryRecord(record)) {
                ascents += point->ascentMetres;
                descents += point->descentMetres;
                ++legs;
            }
            if (const std::optional<route::StartPosition> position = route::parseStartPositionRecord(record))
                start = position;
        }
        auto *grid = control<GridControl>("Grille1");
        QCOMPARE(legs, grid->rowCount() - 1);
        QCOMPARE(std::pair(int(std::lround(ascents)), int(std::lround(descents))), whole);
        QVERIFY(start);
        QCOMPARE(*start, (route::StartPosition{42.8, 0.1}));

        grid->setFocus();
        grid->setCurrentCell(1, 2);
        QTest::keyClicks(grid, QString::number(grid->cellText(1, 2).toInt() + 1));
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        double rises = 0, falls = 0;
        for (int row = 2; row < grid->rowCount(); ++row) {
            const double step = grid->cellText(row, 2).toDouble() - grid->cellText(row - 1, 2).toDouble();
            (step > 0 ? rises : falls) += std::fabs(step);
        }
        QCOMPARE(climbOf(lines("Liste2").last()),
                 std::pair(int(std::lround(rises)), int(std::lround(falls))));
        QVERIFY(rises < whole.first);
    }

    // The sample's pause at point 4 is no pause of an opened track: the box
    // goes to 0, unless the user typed a pause point since start-up. The
    // pause's length stays as it is.
    void pauseAfterOpening_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pausePoint");
        QTest::addColumn<QString>("arrival");
        // 4 km on 1 % slopes at V1's 5 km/h: 48 min from 9 h 00, and 120 min more with the pause.
        QTest::newRow("sample's pause") << ""
                                        << "0"
                                        << "Arriv à : 09 h 48 mn ";
        QTest::newRow("typed") << "typed"
                               << "3"
                               << "Arriv à : 11 h 48 mn ";
        QTest::newRow("set by the program") << "set"
                                            << "0"
                                            << "Arriv à : 09 h 48 mn ";
        QTest::newRow("kept setting") << "kept"
                                      << "0"
                                      << "Arriv à : 09 h 48 mn ";
    }
    void pauseAfterOpening()
    {
        QFETCH(QString, before);
        QFETCH(QString, pausePoint);
        QFETCH(QString, arrival);
        if (before == "kept") {
            m_window.reset();
            m_settings->setText(core::Setting::PausePoint, QStringLiteral("3"));
            openWindow();
            m_window->startUp();
        }
        auto *box = control<QLineEdit>("Texte11");
        if (before == "typed") {
            box->clear();
            QTest::keyClicks(box, "3");
        } else if (before == "set") {
            box->setText(QStringLiteral("3"));
        }
        QCOMPARE(box->text(), before.isEmpty() ? QString("4") : QString("3"));

        const QString path =
            writeFile(QStringLiteral("plat.gpx"), plannedRoute({1000, 1010, 1020, 1010, 1000}));
        for (int opening = 0; opening < 2; ++opening) {
            QVERIFY(m_window->openGpx(path));
            QCOMPARE(box->text(), pausePoint);
            QCOMPARE(control<QLineEdit>("Texte10")->text(), QString("120"));
            const QStringList summary = lines("Liste2");
            QCOMPARE(summary.mid(1, 3),
                     (QStringList{"Marche : 048.0 mn  ", "Marche : 00 h 48 mn ", arrival}));
            // Only a pause point has the second, starred line.
            const QStringList paused = lines("Liste1").filter(QStringLiteral(" *: "));
            QCOMPARE(paused.size(), pausePoint == "0" ? 0 : 1);
            if (!paused.isEmpty())
                QVERIFY2(paused[0].startsWith("03 *: 1020 m"), qPrintable(paused[0]));
        }
    }

    // A renamed point keeps the track's D+ and D- and the legs' share of them; a
    // changed altitude, distance, point count or unit makes them the grid's own.
    void climbAfterAnEdit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("climb");
        // The track 1000 1004 1000 1004 1000 1100 1097 1100 1040: its dips under 5 m
        // are no turns, so it climbs 100 m (1000 to 1100) and descends 60 m
        // (1100 to 1040); leg by leg the grid adds 4+4+100+3 up and 4+4+3+60 down.
        QTest::newRow("nothing") << "" << 0 << 0 << ""
                                 << "D+ 100 m  D- 60 m";
        QTest::newRow("first name") << "type" << 1 << 1 << "Depart"
                                    << "D+ 100 m  D- 60 m";
        QTest::newRow("name in the dip") << "type" << 7 << 1 << "Creux"
                                         << "D+ 100 m  D- 60 m";
        QTest::newRow("name erased") << "erase" << 9 << 1 << ""
                                     << "D+ 100 m  D- 60 m";
        // 1000 1010 1000 ...: 10+4+100+3 up, 10+4+3+60 down.
        QTest::newRow("altitude") << "type" << 2 << 2 << "1010"
                                  << "D+ 117 m  D- 77 m";
        QTest::newRow("distance") << "type" << 3 << 3 << "2"
                                  << "D+ 111 m  D- 71 m";
        QTest::newRow("Mètres ticked") << "metres" << 0 << 0 << ""
                                       << "D+ 111 m  D- 71 m";
        // Eight points kept: the last fall of 60 m goes.
        QTest::newRow("point removed") << "new" << 0 << 0 << "8"
                                       << "D+ 111 m  D- 11 m";
    }
    void climbAfterAnEdit()
    {
        QFETCH(QString, edit);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, climb);
        const QByteArray track = plannedRoute({1000, 1004, 1000, 1004, 1000, 1100, 1097, 1100, 1040});
        QVERIFY(m_window->openGpx(writeFile(QStringLiteral("creux.gpx"), track)));
        QCOMPARE(climbLine(), QString("D+ 100 m  D- 60 m"));

        auto *grid = control<GridControl>("Grille1");
        if (edit == "type" || edit == "erase") {
            grid->setFocus();
            grid->setCurrentCell(row, column);
            if (edit == "erase")
                QTest::keyClick(grid, Qt::Key_Backspace);
            else
                QTest::keyClicks(grid, typed);
            QCOMPARE(grid->cellText(row, column), typed);
        } else if (edit == "metres") {
            control<QCheckBox>("Coche12")->setChecked(true);
        } else if (edit == "new") {
            m_messages.queueInput(typed);
            m_messages.queueAnswer(core::MessageService::Answer::Yes);
            QTest::mouseClick(control<QPushButton>("Commande9"), Qt::LeftButton);
            QCOMPARE(m_window->pointCount(), typed.toInt());
        }
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        QCOMPARE(climbLine(), climb);
        const QRegularExpressionMatch figures =
            QRegularExpression(QStringLiteral("^D\\+ (\\d+) m  D- (\\d+) m$")).match(climb);
        QCOMPARE(reportClimbs(), std::pair(figures.captured(1).toLong(), figures.captured(2).toLong()));
    }

    // « Retour » walks the track's own climb back: its D+ and D- swapped, not
    // the grid's sum (71 up, 111 down once reversed).
    void backSwapsTheTrackClimb()
    {
        const QByteArray track = plannedRoute({1000, 1004, 1000, 1004, 1000, 1100, 1097, 1100, 1040});
        QVERIFY(m_window->openGpx(writeFile(QStringLiteral("creux.gpx"), track)));
        QCOMPARE(climbLine(), QString("D+ 100 m  D- 60 m"));
        QAction *back = nullptr;
        for (QAction *action : m_window->findChildren<QAction *>()) {
            if (QString(action->text()).remove(u'&') == QLatin1String("Retour"))
                back = action;
        }
        QVERIFY(back);
        back->trigger();
        QCOMPARE(control<GridControl>("Grille1")->cellText(1, 2), QString("1040"));
        QCOMPARE(climbLine(), QString("D+ 60 m  D- 100 m"));
        QCOMPARE(reportClimbs(), std::pair(60L, 100L));
        // The way back starts at the last point, 8 x 0.0090018° further north:
        // the sun is looked up there.
        // Written in the same second, the report grows by a copy: one place all the same.
        QStringList places = reportRecords().filter(QStringLiteral("Position : "));
        places.removeDuplicates();
        QCOMPARE(places, QStringList{QStringLiteral("Position : 42.8720144 ; 0.1")});
    }

    // A dropped .gpx file is opened; other files are not taken.
    void drop()
    {
        const QString gpx = writeFile(QStringLiteral("pic.gpx"), RecordedHike::file());
        const QString text = writeFile(QStringLiteral("notes.txt"), "texte");

        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(text)});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(text), QUrl::fromLocalFile(gpx)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &dropped);
        QTRY_COMPARE(control<GridControl>("Grille1")->rowCount(), 30);
        QCOMPARE(control<GridControl>("Grille1")->cellText(1, 1), QString("Tour du Pic"));
        QVERIFY(m_messages.boxes.isEmpty());
    }
};

QTEST_MAIN(TestGpxWindow)
#include "tst_gpxwindow.moc"
