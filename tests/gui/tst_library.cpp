// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MainWindowFixture.h"

#include "gui/widgets/GridControl.h"
#include "library/ProfileSaving.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <sys/stat.h>

using namespace core;
using namespace gui;
using namespace route;
using namespace gui;
using core::MessageService;
using Answer = core::MessageService::Answer;

// The main window's library access (listing, picking, saving, refresh and the
// two buttons that open the library window), offscreen in a temporary folder.
class TestLibrary : public QObject, private MainWindowFixture
{
    Q_OBJECT

    QListWidget *list(const char *name) const { return control<QListWidget>(name); }
    GridControl *grid() const { return control<GridControl>("Grille1"); }

    // A QVERIFY that fails in here marks the running test as failed but returns from this helper
    // alone, so the caller goes on to its next line. Opening for writing truncates, so a second
    // call with the same name replaces the file. The bytes reach the disk when the QFile is
    // destroyed on return.
    static void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened gives a marker text instead of empty bytes, so a comparison
    // tells an absent file from an empty one.
    static QByteArray readFile(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Profiles 2, 3 and 4 with 2, 3 and 1 points.
    static void writeLibrary()
    {
        // The second number in the index is the point count plus one: profile 3 has three lines in
        // its file and is listed as 3,4. The grid has the same count, since its row 0 holds no
        // point.
        writeFile("totprf", "2,3\r\n3,4\r\n4,2\r\n");
        writeFile("nomprofi", "2,\"Deux\"\r\n3,\"Trois\"\r\n4,\"Quatre\"\r\n");
        // A point is a quoted name, an altitude and the length of a leg, written with a decimal
        // point whatever the locale, and lines end in CR LF.
        writeFile("profil2", "\"A\",1000,0\r\n\"B\",1500,2.5\r\n");
        writeFile("profil3", "\"C\",800,0\r\n\"D\",900,1\r\n\"E\",700,1.25\r\n");
        writeFile("profil4", "\"F\",2000,0\r\n");
    }

    // Columns are the point's number, its name, altitude and leg. Points start at row 1, and
    // decimals read as the grid shows them, so a stored 1.25 is expected as 1,25.
    QStringList gridRow(int row) const
    {
        return {grid()->cellText(row, 0), grid()->cellText(row, 1), grid()->cellText(row, 2),
                grid()->cellText(row, 3)};
    }
    // visualItemRect gives viewport coordinates, so the event goes to the viewport and not to the
    // list itself. Nothing here scrolls, so the row must already be in view.
    void click(QListWidget *target, int row)
    {
        QTest::mouseClick(target->viewport(), Qt::LeftButton, {},
                          target->visualItemRect(target->item(row)).center());
    }
    QString fileLabel() const { return control<QLabel>("Etiquette20")->text(); }

private slots:
    void init() { openWindowInLocale(QLocale(QLocale::French, QLocale::France)); }
    void cleanup() { closeWindowAndLocale(); }

    // No library file is written here. The grid's 7 rows are the sign that the sample is still
    // there, and unreadableListAtStartUp relies on the same count.
    void emptyLibraryKeepsTheSample()
    {
        m_window->startUp();
        QVERIFY(lines("Liste3").isEmpty());
        QVERIFY(lines("Liste4").isEmpty());
        QVERIFY(list("Liste4")->isVisible());
        QCOMPARE(grid()->rowCount(), 7);
    }

    void listingPicksTheLast()
    {
        writeLibrary();
        m_window->startUp();
        QCOMPARE(lines("Liste3"), (QStringList{"02 : 03", "03 : 04", "04 : 02"}));
        QCOMPARE(lines("Liste4"), (QStringList{"02 : Deux", "03 : Trois", "04 : Quatre"}));
        QCOMPARE(list("Liste3")->currentRow(), 2);
        QCOMPARE(list("Liste4")->currentRow(), 2);
        QCOMPARE(fileLabel(), QStringLiteral("profil4"));
        QCOMPARE(grid()->rowCount(), 2);
        QCOMPARE(gridRow(1), (QStringList{"1", "F", "2000", "0"}));
        QCOMPARE(m_window->pointCount(), 1);
        QVERIFY(list("Liste1")->count() > 0); // drawn: the itinerary is listed
    }

    // Far more routes than the lists show: both list every line, the last one
    // is selected, in view and picked, and a click on another line picks it.
    void largeLibraryShowsTheLast()
    {
        QByteArray index;
        QByteArray names;
        QStringList indexLines;
        QStringList nameLines;
        // Numbers 2 to 301 make 300 lines, so a route's row is its number minus 2: route 301 is
        // row 299 and route 300 is row 298. Padding stops at two digits, giving "02" but "301".
        for (int n = 2; n <= 301; ++n) {
            index += QByteArray::number(n) + ",2\r\n";
            names += QByteArray::number(n) + ",\"Route " + QByteArray::number(n) + "\"\r\n";
            const QString number = (n < 10 ? "0" : "") + QString::number(n);
            indexLines.append(number + " : 02");
            nameLines.append(number + " : Route " + QString::number(n));
        }
        writeFile("totprf", index);
        writeFile("nomprofi", names);
        // Just the two routes that get picked need a points file; the other lines are listed from
        // the index and the names alone.
        writeFile("profil300", "\"Y\",200,0\r\n");
        writeFile("profil301", "\"Z\",100,0\r\n");
        m_window->startUp();
        QCOMPARE(lines("Liste3"), indexLines);
        QCOMPARE(lines("Liste4"), nameLines);
        for (const char *name : {"Liste3", "Liste4"}) {
            QListWidget *shown = list(name);
            QCOMPARE(shown->currentRow(), 299);
            // The whole rectangle of the line has to lie inside the viewport, so a last line cut
            // by the edge fails. The list's name is printed to tell which of the two failed.
            QVERIFY2(shown->viewport()->rect().contains(shown->visualItemRect(shown->item(299))), name);
        }
        QCOMPARE(fileLabel(), QStringLiteral("profil301"));
        QCOMPARE(gridRow(1), (QStringList{"1", "Z", "100", "0"}));
        // Row 298 is just above the selected last line, so it is in view and can be clicked
        // without scrolling.
        click(list("Liste4"), 298);
        QCOMPARE(fileLabel(), QStringLiteral("profil300"));
        QCOMPARE(gridRow(1), (QStringList{"1", "Y", "200", "0"}));

        // A listed line takes a new text as any line does, and keeps it in a copy.
        QListWidgetItem *first = list("Liste4")->item(0);
        first->setText(QStringLiteral("Nouveau nom"));
        QCOMPARE(lines("Liste4").first(), QStringLiteral("Nouveau nom"));
        // clone() hands a new item to the caller, and no list owns it, hence the unique_ptr. The
        // second clone checks a line whose text was never set by hand: it must carry its listed
        // text as well.
        const std::unique_ptr<QListWidgetItem> copy(first->clone());
        QCOMPARE(copy->text(), QStringLiteral("Nouveau nom"));
        const std::unique_ptr<QListWidgetItem> untouched(list("Liste4")->item(1)->clone());
        QCOMPARE(untouched->text(), QStringLiteral("03 : Route 3"));
    }

    // A name longer than the last one is read whole: its line is as wide as its
    // words, and the scroll bar reaches their end.
    void longNameReachable()
    {
        writeLibrary();
        writeFile("nomprofi", "2,\"Deux\"\r\n3,\"Tour du Mont Blanc par les Contamines, le col du Bonhomme "
                              "et la Ville des Glaciers\"\r\n4,\"Quatre\"\r\n");
        m_window->startUp();
        QListWidget *names = list("Liste4");
        // The width is measured on the displayed text, which includes the "03 : " in front of the
        // name.
        const int needed = names->fontMetrics().horizontalAdvance(names->item(1)->text());
        // This is a condition of the test rather than a result: if the name fitted in the
        // viewport, the two checks below would pass without proving anything.
        QVERIFY(needed > names->viewport()->width());
        QVERIFY(names->visualItemRect(names->item(1)).width() >= needed);
        // The bar's maximum is the furthest offset of the left edge, so adding the viewport's
        // width gives the last pixel that can be brought into view.
        QVERIFY(names->horizontalScrollBar()->maximum() + names->viewport()->width() >= needed);
        QCOMPARE(names->currentRow(), 2);
    }

    // A list that is not a regular file, or far too large, is refused at once
    // with its reason: the start-up does not wait on a pipe nobody writes, and
    // the sample route stays.
    void unreadableListAtStartUp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString notAFile = QStringLiteral(" n'est pas un fichier ordinaire (c'est un dossier, un "
                                                "périphérique ou un tube) : il n'est pas lu.");
        QTest::newRow("names as a pipe") << "nomprofi"
                                         << "fifo"
                                         << "nomprofi" + notAFile;
        QTest::newRow("index as a link to /dev/zero") << "totprf"
                                                      << "zero"
                                                      << "totprf" + notAFile;
        QTest::newRow("names as a folder") << "nomprofi"
                                           << "folder"
                                           << "nomprofi" + notAFile;
        // The file is 4 x 1024 x 1024 + 1 = 4,194,305 bytes long, the smallest size above the
        // limit, so a limit checked one byte too loosely would show.
        QTest::newRow("index of 4 MB and one byte")
            << "totprf"
            << "big"
            << "Le fichier totprf est trop grand pour une liste de la bibliothèque (plus de 4 Mo) : il n'a "
               "pas été lu, et il est laissé tel quel.";
    }
    void unreadableListAtStartUp()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        writeLibrary();
        // The regular file has to go first: mkfifo, link and mkdir fail when the name is already
        // taken.
        QVERIFY(QFile::remove(name));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
        else if (kind == "folder")
            QVERIFY(QDir::current().mkdir(name));
        else {
            QFile big(name);
            // resize() sets the length without the test having to build 4 MB of content, and the
            // file is closed at the end of this block, before the window reads it.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(4LL * 1024 * 1024 + 1));
        }
        // A start-up that opened the pipe and waited for a writer, or read /dev/zero to its end,
        // would hang on this call instead of failing a comparison below.
        m_window->startUp();
        QCOMPARE(m_messages.boxes.size(), 1);
        QCOMPARE(m_messages.boxes[0].text, message);
        // Both lists stay empty although just one of the two files is bad: a half-read library is
        // not shown. The bad file is not read back here, because readFile would itself block on
        // the pipe or never reach the end of /dev/zero.
        QVERIFY(lines("Liste3").isEmpty());
        QVERIFY(lines("Liste4").isEmpty());
        QCOMPARE(grid()->rowCount(), 7);
        QCOMPARE(readFile("profil4"), QByteArray("\"F\",2000,0\r\n"));
    }

    // A click in the names also moves the selection in the index. Row 1 is profile 3: three
    // points, so 4 grid rows, and the last point sits in row 3.
    void clickInTheNameList()
    {
        writeLibrary();
        m_window->startUp();
        click(list("Liste4"), 1);
        QCOMPARE(list("Liste3")->currentRow(), 1);
        QCOMPARE(list("Liste4")->currentRow(), 1);
        QCOMPARE(fileLabel(), QStringLiteral("profil3"));
        QCOMPARE(grid()->rowCount(), 4);
        QCOMPARE(gridRow(3), (QStringList{"3", "E", "700", "1,25"}));
        QCOMPARE(m_window->pointCount(), 3);
    }

    // A click picks the line, also the line already selected (cells edited since
    // are replaced), and picks it once; so does a key that moves the selection.
    // Each picking loads one profile into the grid: its rows come in once.
    void clickOrKeyPicksOnce_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("index list, selected line") << "Liste3"
                                                   << "click" << 2 << "profil4"
                                                   << "F";
        QTest::newRow("name list, selected line") << "Liste4"
                                                  << "click" << 2 << "profil4"
                                                  << "F";
        QTest::newRow("index list, other line") << "Liste3"
                                                << "click" << 0 << "profil2"
                                                << "A";
        QTest::newRow("name list, other line") << "Liste4"
                                               << "click" << 1 << "profil3"
                                               << "C";
        QTest::newRow("index list, double click") << "Liste3"
                                                  << "double" << 2 << "profil4"
                                                  << "F";
        QTest::newRow("name list, double click other") << "Liste4"
                                                       << "double" << 0 << "profil2"
                                                       << "A";
        // For the key cases the line is where the selection must end up, not where anything is
        // clicked: start-up selects row 2, and one Up leads to row 1.
        QTest::newRow("index list, key up") << "Liste3"
                                            << "key" << 1 << "profil3"
                                            << "C";
        QTest::newRow("name list, key up") << "Liste4"
                                           << "key" << 1 << "profil3"
                                           << "C";
    }
    void clickOrKeyPicksOnce()
    {
        QFETCH(QString, list);
        QFETCH(QString, how);
        QFETCH(int, line);
        writeLibrary();
        m_window->startUp();
        // The edited cell shows whether the file was really loaded again. On the line already
        // selected, the file label and the current rows would look the same without any loading.
        grid()->setCellText(1, 1, "édité");
        // The spy is made after start-up and after the edit, so it counts just what the click or
        // key causes. Two loads would mean that the change of selection and the click each picked
        // the line.
        QSignalSpy loads(grid()->model(), &QAbstractItemModel::rowsInserted);
        // The fetched variable hides the method of the same name, hence the explicit this.
        QListWidget *target = this->list(qPrintable(list));
        const QPoint at = target->visualItemRect(target->item(line)).center();
        if (how == "click")
            QTest::mouseClick(target->viewport(), Qt::LeftButton, {}, at);
        else if (how == "double") {
            // As the windowing system sends it: the second press comes with a double-click event.
            QTest::mouseClick(target->viewport(), Qt::LeftButton, {}, at);
            QTest::mousePress(target->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(target->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(target->viewport(), Qt::LeftButton, {}, at);
        } else
            QTest::keyClick(target, Qt::Key_Up);

        QCOMPARE(loads.size(), 1);
        QCOMPARE(this->list("Liste3")->currentRow(), line);
        QCOMPARE(this->list("Liste4")->currentRow(), line);
        QTEST(fileLabel(), "file");
        QTEST(grid()->cellText(1, 1), "firstName");
    }

    // Start-up picks profile 4, which is intact, so the two damaged profiles are met on the clicks
    // alone. A missing file still changes the label but leaves the grid with its single non-point
    // row and empties both result lists.
    void missingAndShortProfileFiles()
    {
        writeLibrary();
        QFile::remove("profil3");
        writeFile("profil2", "\"A\",1000,0\r\n");
        m_window->startUp();

        click(list("Liste3"), 1);
        QCOMPARE(fileLabel(), QStringLiteral("profil3"));
        QCOMPARE(grid()->rowCount(), 1);
        QCOMPARE(list("Liste1")->count(), 0);
        QCOMPARE(list("Liste2")->count(), 0);

        click(list("Liste3"), 0);
        // The grid is sized from the index, not from the file: the index announces 3 rows, the
        // file has one point, so row 2 exists and stays blank.
        QCOMPARE(grid()->rowCount(), 3);
        QCOMPARE(gridRow(1), (QStringList{"1", "A", "1000", "0"}));
        QCOMPARE(gridRow(2), (QStringList{"", "", "", ""}));
    }

    // A points file that is a pipe or a device is not waited on: the route
    // is not picked, and the box says why.
    void profileFileNotAFile_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("link to /dev/zero") << false;
    }
    void profileFileNotAFile()
    {
        QFETCH(bool, pipe);
        writeLibrary();
        // Profile 4 is the one replaced because start-up picks the last line, so the refusal
        // happens without any click.
        QVERIFY(QFile::remove("profil4"));
        if (pipe)
            QCOMPARE(::mkfifo("profil4", 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("profil4")));
        m_window->startUp();
        QCOMPARE(lines("Liste3"), (QStringList{"02 : 03", "03 : 04", "04 : 02"}));
        // The label names the refused file although nothing was loaded from it; the single grid
        // row shows that no point came in.
        QCOMPARE(fileLabel(), QStringLiteral("profil4"));
        QCOMPARE(grid()->rowCount(), 1);
        QCOMPARE(m_messages.boxes.size(), 1);
        QCOMPARE(
            m_messages.boxes[0].text,
            QStringLiteral("profil4 n'est pas un fichier ordinaire (c'est un dossier, un périphérique ou un "
                           "tube) : il n'est pas lu."));
        QCOMPARE(m_messages.boxes[0].icon, MessageService::Icon::Exclamation);

        // The other routes are still picked.
        click(list("Liste3"), 0);
        QCOMPARE(gridRow(1), (QStringList{"1", "A", "1000", "0"}));
    }

    void saveThenReload()
    {
        writeLibrary();
        m_window->startUp();
        // Boxes from start-up are dropped, so index 0 is the question and index 1 the result. The
        // name must be queued before the click, since the prompt opens while the click is being
        // handled.
        m_messages.boxes.clear();
        m_messages.queueInput("Col");
        QTest::mouseClick(control<QPushButton>("Commande6"), Qt::LeftButton);
        QCOMPARE(m_messages.inputs.size(), 1);
        QCOMPARE(m_messages.inputs[0].prompt, QStringLiteral("Donnez un nom à cet itinéraire ! "));
        QCOMPARE(m_messages.inputs[0].title, QStringLiteral("Tracelia 2001"));
        QCOMPARE(m_messages.inputs[0].defaultAnswer, QStringLiteral("?"));
        QCOMPARE(m_messages.boxes.size(), 2);
        const MessageService::Box &question = m_messages.boxes[0];
        // The title carries the typed name joined to the date and time, and the number of grid
        // rows, here 2 for one point. The same joined name is then expected in nomprofi and in the
        // list.
        QCOMPARE(
            question.title,
            QStringLiteral("Voulez-vous enregistrer cet itinéraire : Col -> 04/01/2001 14:30:05 ? 2rangées"));
        QCOMPARE(question.text, QStringLiteral("\nF / 2000 / 0\n0 kms\n Dans le fichier : profil5"));
        QCOMPARE(question.buttons, MessageService::Buttons::YesNo);
        QCOMPARE(question.icon, MessageService::Icon::None);
        const MessageService::Box &done = m_messages.boxes[1];
        QCOMPARE(done.text, QStringLiteral("Cet itinéraire n° 5 : \nCol -> 04/01/2001 14:30:05\n"
                                           " a été enregistré avec succès !"));
        QCOMPARE(done.buttons, MessageService::Buttons::Ok);
        QCOMPARE(done.title, QString());
        // The new route takes the number after 4 and is appended; the earlier lines must stay byte
        // for byte as they were.
        QCOMPARE(readFile("totprf"), QByteArray("2,3\r\n3,4\r\n4,2\r\n5,2\r\n"));
        QCOMPARE(
            readFile("nomprofi"),
            QByteArray("2,\"Deux\"\r\n3,\"Trois\"\r\n4,\"Quatre\"\r\n5,\"Col -> 04/01/2001 14:30:05\"\r\n"));
        QCOMPARE(readFile("profil5"), QByteArray("\"F\",2000,0\r\n"));
        QCOMPARE(lines("Liste4").last(), QStringLiteral("05 : Col -> 04/01/2001 14:30:05"));
        QCOMPARE(fileLabel(), QStringLiteral("profil5"));
        QVERIFY(list("Liste3")->isVisible());
    }

    // A cell corrected after the last drawing is what gets stored: the route is
    // drawn again first, so the itinerary, the picture and the file agree.
    void correctionBeforeSavingIsStored_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("itineraryStart");
        QTest::newRow("altitude") << 2 << 2 << "1800"
                                  << QByteArray("\"C\",800,0\r\n\"D\",1800,1\r\n\"E\",700,1.25\r\n")
                                  << "02 : 1800 m 01,0 Kms";
        QTest::newRow("leg") << 2 << 3 << "2.5"
                             << QByteArray("\"C\",800,0\r\n\"D\",900,2.5\r\n\"E\",700,1.25\r\n")
                             << "02 : 0900 m 02,5 Kms";
        // The start's own distance counts: in its line, the cumulated distances and the file.
        QTest::newRow("start's distance")
            << 1 << 3 << "0,4" << QByteArray("\"C\",800,0.4\r\n\"D\",900,1\r\n\"E\",700,1.25\r\n")
            << "02 : 0900 m 01,0 Kms 01,4 Kms";
    }
    void correctionBeforeSavingIsStored()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, itineraryStart);
        writeLibrary();
        m_window->startUp();
        click(list("Liste4"), 1); // profil3: C 800, D 900, E 700
        grid()->setFocus();
        grid()->setCurrentCell(row, column);
        QTest::keyClicks(grid(), typed);
        m_messages.queueInput("Col");
        QTest::mouseClick(control<QPushButton>("Commande6"), Qt::LeftButton);

        QCOMPARE(readFile("profil5"), stored);
        // The new route is listed and picked again from its file: the correction stays.
        QCOMPARE(fileLabel(), QStringLiteral("profil5"));
        QCOMPARE(grid()->cellText(row, column), QString(typed).replace('.', ','));
        QVERIFY2(lines("Liste1").filter(itineraryStart).size() == 1, qPrintable(lines("Liste1").join('|')));
    }

    // The lock is held only around the files: while this program's result box
    // is open, another tracelia on the same folder saves at once.
    void resultBoxHoldsNoLock()
    {
        writeLibrary();
        m_window->startUp();
        core::DiskFileStore other;
        other.setLockWait(0);
        // The optional separates a result box that never opened from a second save that was
        // refused. It is checked before it is read, as QVERIFY leaves the test on failure.
        std::optional<library::SaveResult> othersSave;
        m_messages.whileOpen = [&](const MessageService::Box &box) {
            // The callback also runs for the question, so the text is tested to save from the
            // result box. By then profile 5 is on disk, which is why the other save is expected to
            // get number 6.
            if (box.text.startsWith(QStringLiteral("Cet itinéraire n° 5")))
                othersSave = library::saveProfile(other, QStringLiteral("Autre"),
                                                  route::Route{{{"G", 500, 0}, {"H", 600, 1}}}, 3);
        };
        m_messages.queueInput("Col");
        QTest::mouseClick(control<QPushButton>("Commande6"), Qt::LeftButton);
        // The callback holds references to locals of this test, so it is removed before they go
        // out of scope.
        m_messages.whileOpen = nullptr;
        QVERIFY(othersSave.has_value());
        QCOMPARE(othersSave->outcome, library::SaveResult::Outcome::Saved);
        QCOMPARE(othersSave->number, 6);
        QCOMPARE(readFile("profil6"), QByteArray("\"G\",500,0\r\n\"H\",600,1\r\n"));
        QVERIFY(readFile("nomprofi").contains("6,\"Autre\""));
    }

    void declinedSaveHidesTheLists()
    {
        writeLibrary();
        m_window->startUp();
        m_messages.queueInput("Col");
        // The saving tests that queue no answer expect the outcome of a Yes, so a refusal has to
        // be queued explicitly, and before the click.
        m_messages.queueAnswer(Answer::No);
        QTest::mouseClick(control<QPushButton>("Commande6"), Qt::LeftButton);
        QVERIFY(!QFile::exists("profil5"));
        QVERIFY(list("Liste3")->isHidden());
        QVERIFY(list("Liste4")->isHidden());
        QCOMPARE(list("Liste3")->count(), 0);
        const MessageService::Box &cancelled = m_messages.boxes.last();
        QCOMPARE(cancelled.text, QStringLiteral(" Enregistrement du fichier profil5 annulé !"));
        QCOMPARE(cancelled.buttons, MessageService::Buttons::Ok);
        QCOMPARE(cancelled.title, QString());

        // After a refusal the lists are both hidden and emptied, so this button has to fill them
        // again as well as show them.
        QTest::mouseClick(control<QPushButton>("Commande5"), Qt::LeftButton);
        QVERIFY(list("Liste3")->isVisible());
        QCOMPARE(list("Liste3")->count(), 3);
    }

    // A save that cannot be made is said in an exclamation box, before the
    // question when the lists cannot take it, after it when a file cannot be
    // written; the library and the route on screen stay as they were.
    void failedSave_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("message");
        QTest::newRow("lists past the limits")
            << false
            << "Le fichier nomprofi compte plus de 10 000 lignes, trop pour une liste de la bibliothèque : "
               "il "
               "n'a pas été lu, et il est laissé tel quel.\nL'itinéraire n'a pas été enregistré !";
        QTest::newRow("a folder where the points file goes")
            << true << "Le fichier profil5 n'a pas pu être lu.\nL'itinéraire n'a pas été enregistré !";
    }

    void failedSave()
    {
        QFETCH(bool, asked);
        writeLibrary();
        m_window->startUp();
        // The damage is done after start-up, so the route on screen was listed and loaded
        // normally. The 10,001 lines of 7 bytes make 70,007 bytes, far below the 4 MB limit, so it
        // is the line count that gets refused.
        if (asked)
            QVERIFY(QDir().mkdir("profil5"));
        else
            writeFile("nomprofi", QByteArray("2,\"a\"\r\n").repeated(10'001));
        // The reference copies are taken after the damage: the save must leave even the oversized
        // list as it found it.
        const QByteArray index = readFile("totprf");
        const QByteArray names = readFile("nomprofi");
        m_messages.boxes.clear();
        m_messages.queueInput("Col");
        QTest::mouseClick(control<QPushButton>("Commande6"), Qt::LeftButton);
        // Two boxes mean question then failure; one means that the failure came before the
        // question was asked.
        QCOMPARE(m_messages.boxes.size(), asked ? 2 : 1);
        const MessageService::Box &failure = m_messages.boxes.last();
        QTEST(failure.text, "message");
        QCOMPARE(failure.icon, MessageService::Icon::Exclamation);
        QCOMPARE(failure.buttons, MessageService::Buttons::Ok);
        QCOMPARE(readFile("totprf"), index);
        QCOMPARE(readFile("nomprofi"), names);
        QVERIFY(list("Liste3")->isHidden());
        QCOMPARE(gridRow(1), (QStringList{"1", "F", "2000", "0"}));
    }

    void refreshAfterAChange()
    {
        writeLibrary();
        m_window->startUp();
        const QString picked = fileLabel();
        const QString cell = grid()->cellText(1, 1);
        // Another program changed the library: the lists follow the files, and
        // nothing is picked, so the grid the user may be editing stays.
        writeFile("totprf", "2,3\r\n");
        writeFile("nomprofi", "2,\"Deux\"\r\n");
        QEvent activation(QEvent::WindowActivate);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the lists are up to date on return. The label still names profil4 although the
        // index no longer lists it.
        QCoreApplication::sendEvent(m_window.get(), &activation);
        QCOMPARE(lines("Liste3"), QStringList{"02 : 03"});
        QCOMPARE(lines("Liste4"), QStringList{"02 : Deux"});
        QCOMPARE(fileLabel(), picked);
        QCOMPARE(grid()->cellText(1, 1), cell);
    }

    // Although it stands among the private slots, Qt Test does not run it as a test because it
    // returns a value. It gives null as long as no top-level window has this object name, so
    // callers verify the result first.
    QWidget *libraryWindow() const
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("Prf6"))
                return top;
        }
        return nullptr;
    }

    void libraryButtonsOpenTheLibraryWindow()
    {
        writeLibrary();
        m_window->startUp();
        m_messages.queueInput("tobrel");
        QTest::mouseClick(control<QPushButton>("Commande12"), Qt::LeftButton);
        QWidget *library = libraryWindow();
        QVERIFY(library);
        QVERIFY(library->isVisible());
        // These lists belong to the library window, not to the main window, which has its own
        // widgets of the same names. One button enables the names and disables the index, the
        // other does the reverse.
        QVERIFY(!library->findChild<QListWidget *>("Liste1")->isEnabled());
        QVERIFY(library->findChild<QListWidget *>("Liste2")->isEnabled());

        // No second input is queued, and the same pointer is used afterwards: the window already
        // open changes mode.
        QTest::mouseClick(control<QPushButton>("Commande11"), Qt::LeftButton);
        QVERIFY(library->findChild<QListWidget *>("Liste1")->isEnabled());
        QVERIFY(!library->findChild<QListWidget *>("Liste2")->isEnabled());
    }

    // A deletion in the library window lists the library again here, and the
    // last route is picked and drawn.
    void deletionInTheLibraryWindowRelists()
    {
        writeLibrary();
        m_window->startUp();
        m_messages.queueInput("tobrel");
        QTest::mouseClick(control<QPushButton>("Commande11"), Qt::LeftButton);
        QWidget *library = libraryWindow();
        QVERIFY(library);
        // QTRY_COMPARE keeps the event loop running until the count is reached or its time runs
        // out, so the list may be filled after the click has returned.
        QTRY_COMPARE(library->findChild<QListWidget *>("Liste1")->count(), 3);
        // The main window's itinerary is emptied by hand, so finding lines in it at the end proves
        // that the route was drawn after the deletion.
        list("Liste1")->clear();
        QListWidget *index = library->findChild<QListWidget *>("Liste1");
        click(index, 2); // profile 4, answered Yes
        QVERIFY(library->isHidden());
        QCOMPARE(lines("Liste3"), (QStringList{"02 : 03", "03 : 04"}));
        QCOMPARE(lines("Liste4"), (QStringList{"02 : Deux", "03 : Trois"}));
        QCOMPARE(fileLabel(), QStringLiteral("profil3"));
        QCOMPARE(gridRow(3), (QStringList{"3", "E", "700", "1,25"}));
        QVERIFY(list("Liste1")->count() > 0); // drawn: the itinerary is listed
    }
};

// This macro supplies a main() with a QApplication, which widgets need. The moc include that
// follows is required because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
