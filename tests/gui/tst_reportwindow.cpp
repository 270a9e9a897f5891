// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MainWindowFixture.h"
#include "tests/support/SampleReport.h"

#include "core/ProgramFolder.h"
#include "gui/widgets/PictureBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <qtestspontaneevent.h>

using namespace core;
using namespace gui;
using namespace route;
using namespace gui;
using namespace Qt::StringLiterals;

// "Enregistrer texte" on the real main window, offscreen with scripted services.
class TestReportWindow : public QObject, private MainWindowFixture
{
    Q_OBJECT

    static QMainWindow *editorWindow()
    {
        // Looked up by object name among the top-level widgets at each call, so the tests see the
        // window that exists now. Null means that no editor is open, which cleanup and the
        // unwritable report both check.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"frmEditor"_s)
                return qobject_cast<QMainWindow *>(window);
        }
        return nullptr;
    }

    // A file that cannot be opened gives a marker instead of an empty array, so a report that was
    // not written fails its comparison with a readable text.
    static QByteArray contents(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // The drawn sample route, with known statistics lines and a chosen name line.
    void drawAndList(const QString &nameLine)
    {
        m_window->startUp();
        m_window->drawProfile();
        // The statistics worked out from the drawing are replaced by two fixed lines, so the start
        // of the report's text is known: laterExportOnlyBringsTheEditorBack expects "Distance" on
        // the third line.
        auto *statistics = control<QListWidget>("Liste1");
        statistics->clear();
        statistics->addItems({u"Distance : 20 km"_s, u"Arrivée : 15 h 10"_s});
        auto *names = control<QListWidget>("Liste4");
        names->clearSelection();
        // An empty name line leaves the list's own lines in place with nothing selected. Otherwise
        // the wanted line is put second and selected, so that taking the first row by mistake
        // would show.
        if (!nameLine.isEmpty()) {
            names->clear();
            names->addItems({u"02 : Autre"_s, nameLine});
            names->setCurrentRow(1);
        }
        // Boxes raised while drawing are dropped here, as the tests count the ones that come
        // after.
        m_messages.boxes.clear();
    }

private slots:
    // Set before init first deletes the program folder: in test mode the standard locations are
    // kept apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The program's own folder, as at start-up; the editor makes it current too.
        QDir(core::programFolder()).removeRecursively();
        // The tests name the report files without a path, so the program folder must be the
        // current one before the window opens.
        QVERIFY(core::enterProgramFolder());
        prepareServices();
        // The report's name is made of the minute and the second without leading zeros: 14:30:05
        // gives it305.txt, 14:05:07 gives it57.txt and 0:43:56 gives it4356.txt.
        m_clock.set(QDateTime(QDate(2001, 3, 5), QTime(14, 30, 5)));
        openWindow();
    }
    void cleanup()
    {
        closeWindow();
        // The editor is a window of its own, so this checks that closing the main window took it
        // along and left none for the next test to find.
        QVERIFY(!editorWindow());
        QDir(core::programFolder()).removeRecursively();
        QLocale::setDefault(QLocale::c());
    }

    // The sample drawn, a stored route picked: the report file holds the
    // itinerary, the summary and the sheet's records, to the byte.
    void exportWritesCopiesAndOpensTheEditor()
    {
        m_clock.set(QDateTime(QDate(2026, 12, 25), QTime(0, 43, 56)));
        m_window->startUp();
        m_window->drawProfile();
        auto *names = control<QListWidget>("Liste4");
        names->addItems({u"02 : Autre"_s, u"03 : Tour du Pic -> 24/12/2026 18:00:00"_s});
        names->setCurrentRow(1);
        m_messages.boxes.clear();
        QTest::mouseClick(control<QPushButton>("Commande8"), Qt::LeftButton);

        QByteArray expected = fixture::sampleReportFile;
        // The sample file holds the bare route name. The line picked here carries a date, and the
        // report takes the line whole, so the expected bytes are adapted.
        expected.replace("\"03 : Tour du Pic\"", "\"03 : Tour du Pic -> 24/12/2026 18:00:00\"");
        QCOMPARE(contents(u"it4356.txt"_s), expected);

        // The white-background drawing is on the clipboard.
        const QImage picture = m_clipboard.image();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture, control<PictureBox>("Image2")->picture());
        QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::white));
        // A blank sheet would pass the checks above, so the picture must also differ from one.
        // Images of different formats compare as unequal whatever they show, hence the conversion
        // to the format of the blank one.
        QVERIFY(picture.convertToFormat(QImage::Format_RGB32) != [&] {
            QImage blank(picture.size(), QImage::Format_RGB32);
            blank.fill(Qt::white);
            return blank;
        }());

        QMainWindow *editor = editorWindow();
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), u"Editeur de texte: it4356.txt"_s);
        QCOMPARE(editor->findChild<QLabel *>(u"Image1"_s)->size(), picture.size());
        QVERIFY(editor->findChild<QPlainTextEdit *>(u"txtEdit"_s)
                    ->toPlainText()
                    .startsWith(u"\"Le : 25 / 12 / 2026 à"_s));
        QCOMPARE(m_program.beepCount, 1);
        QVERIFY(m_messages.boxes.isEmpty());
    }

    // The first report opens the editor. The second writes its own file, but shows the same window
    // again with the title it had, it305.txt.
    void laterExportOnlyBringsTheEditorBack()
    {
        drawAndList(QString());
        m_window->writeReport();
        QMainWindow *editor = editorWindow();
        QVERIFY(editor);
        editor->hide();

        m_clock.set(QDateTime(QDate(2001, 3, 5), QTime(14, 5, 7)));
        m_window->writeReport();
        // The text is in a one-byte encoding, where \xE0 is "à". With no route name selected the
        // second line is a pair of quotes around nothing.
        QVERIFY(contents(u"it57.txt"_s)
                    .startsWith("\"Le : 5 / 3 / 2001 \xE0 14 / 5 / 7\"\r\n\"\"\r\n\"Distance"));
        QCOMPARE(editorWindow(), editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), u"Editeur de texte: it305.txt"_s);
        QCOMPARE(m_program.beepCount, 2);
    }

    // Text typed into the editor is offered for saving however the main window
    // ends the program ("Fin", the right press on its background, its closing).
    void mainWindowEndsAskTheEditor_data()
    {
        QTest::addColumn<int>("way"); // 0: "Fin", 1: right press, 2: closed by the window system
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ended");
        const int no = int(core::MessageService::Answer::No),
                  cancel = int(core::MessageService::Answer::Cancel);
        QTest::newRow("Fin, Annuler") << 0 << cancel << false;
        QTest::newRow("Fin, Non") << 0 << no << true;
        QTest::newRow("right press, Annuler") << 1 << cancel << false;
        QTest::newRow("window closed, Annuler") << 2 << cancel << false;
        QTest::newRow("window closed, Non") << 2 << no << true;
    }
    void mainWindowEndsAskTheEditor()
    {
        QFETCH(int, way);
        QFETCH(int, answer);
        QFETCH(bool, ended);
        drawAndList(QString());
        m_window->writeReport();
        QMainWindow *editor = editorWindow();
        QVERIFY(editor);
        auto *text = editor->findChild<QPlainTextEdit *>(u"txtEdit"_s);
        QVERIFY(text);
        text->moveCursor(QTextCursor::End);
        text->insertPlainText(u"Prévoir de l'eau"_s);
        m_messages.boxes.clear();
        // The answer must be queued before the program is ended, as the question is asked and
        // answered inside that call.
        m_messages.queueAnswer(core::MessageService::Answer(answer));
        if (way == 0) {
            QTest::mouseClick(control<QPushButton>("Commande7"), Qt::LeftButton);
        } else if (way == 1) {
            m_window->show();
            QTest::mouseClick(m_window.get(), Qt::RightButton, {}, QPoint(1200, 900));
        } else {
            QCloseEvent close;
            // An event sent by hand does not count as spontaneous, the mark Qt gives to those from
            // the window system. It is set here so that the window takes this as the user closing
            // it.
            QSpontaneKeyEvent::setSpontaneous(&close);
            QApplication::sendEvent(m_window.get(), &close);
            QCOMPARE(close.isAccepted(), ended);
        }
        // Exactly one question, although two windows are involved: asking again while the editor
        // closes would give a second box.
        QCOMPARE(m_messages.boxes.size(), 1);
        QCOMPARE(m_messages.boxes[0].text, u"Le texte a été modifié. Voulez-vous l'enregistrer ?"_s);
        QCOMPARE(m_program.endCount, ended ? 1 : 0);
        QVERIFY(text->toPlainText().endsWith(u"Prévoir de l'eau"_s));
    }

    void unwritableReportOpensNothing()
    {
        drawAndList(QString());
        // A folder that already has the report's name makes the file impossible to open for
        // writing, whatever rights the test runs with.
        QVERIFY(QDir().mkdir(u"it305.txt"_s));
        m_window->writeReport();
        QCOMPARE(m_messages.boxes.size(), 1);
        const core::MessageService::Box &box = m_messages.boxes.first();
        QVERIFY(box.text.contains(u"it305.txt"_s));
        QCOMPARE(box.icon, core::MessageService::Icon::Exclamation);
        QVERIFY(!editorWindow());
        // A failed report has no side effects: no editor, no picture on the clipboard and no beep.
        QVERIFY(m_clipboard.image().isNull());
        QCOMPARE(m_program.beepCount, 0);
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
