// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/about/AboutDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <qtestspontaneevent.h>

using namespace gui;
using namespace Qt::StringLiterals;

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        AboutDialog about;
        QCOMPARE(about.windowTitle(), u"A propos de"_s);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(about.minimumSize(), QSize(380, 320));
        QCOMPARE(about.maximumSize(), QSize(380, 320));
        const Qt::WindowFlags flags = about.windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Only a close button (Qt adds the system menu hint that goes with it): the window
        // system's close is how the user ends the program from here.
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        auto *frame = about.findChild<QGroupBox *>(u"fraAbout"_s);
        QVERIFY(frame);
        QCOMPARE(about.findChild<QLabel *>(u"lblAbout"_s)->parentWidget(), frame);
        auto *ok = about.findChild<QPushButton *>(u"cmdAbout"_s);
        QCOMPARE(ok->text(), u"OK"_s);
        QVERIFY(ok->isDefault());
        // The button lies wholly inside the window.
        QVERIFY(about.rect().contains(ok->geometry()));
    }

    void credits()
    {
        // Blank lines are dropped before counting, so the spacing between the credits can change
        // without failing the test, but a fifth line of text can't be added.
        const QStringList lines = aboutCredits().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.first(), u"Tracelia 2001"_s);
        AboutDialog about;
        about.setCredits(aboutCredits());
        QCOMPARE(about.findChild<QLabel *>(u"lblAbout"_s)->text(), aboutCredits());
    }

    // Centred at each opening, wherever it was before.
    void centredOnTheScreen()
    {
        // Each round builds a new dialog and moves it to the corner before showing it, so the
        // centring has to happen on showing. The 8 pixels leave room for a window frame and for
        // rounding.
        for (int opening = 0; opening < 2; ++opening) {
            AboutDialog about;
            about.move(0, 0);
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            const QRect screen = about.screen()->geometry();
            QVERIFY(qAbs(about.geometry().center().x() - screen.center().x()) <= 8);
            QVERIFY(qAbs(about.geometry().center().y() - screen.center().y()) <= 8);
        }
    }

    void closedByOkEnterAndEscape_data()
    {
        QTest::addColumn<int>("key"); // 0: a click on "OK"
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void closedByOkEnterAndEscape()
    {
        QFETCH(int, key);
        AboutDialog about;
        int asked = 0;
        // The comma operator counts the call and then allows the closing, so a check made by
        // mistake shows up in the count and not as a dialog that stays open.
        about.setClosingCheck([&](int) { return ++asked, true; });
        bool shown = false;
        // exec() blocks until the dialog ends, so the click or key is queued beforehand and runs
        // inside the dialog's own event loop. Visibility and modality are noted there too, as they
        // no longer hold after exec() returns.
        QTimer::singleShot(0, &about, [&] {
            shown = about.isVisible() && QApplication::activeModalWidget() == &about;
            auto *ok = about.findChild<QPushButton *>(u"cmdAbout"_s);
            if (key == 0)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &about,
                                Qt::Key(key));
        });
        // The result -1 is neither Accepted nor Rejected, so a dialog ended by this timer fails
        // the comparison below. The dialog is the timer's context, so the timer can't fire once
        // the dialog is gone.
        QTimer::singleShot(2000, &about, [&] { about.done(-1); }); // a key that failed must not hang
        about.exec();
        QVERIFY(shown);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), key == Qt::Key_Escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
        // Unloaded, not asked to close: nothing for the closing check to end.
        QCOMPARE(asked, 0);
    }

    // The mode handed to the check tells who is closing: 0 for the window system, 1 for the
    // program. It doesn't depend on whether the check then agrees.
    void closingCheckDecides_data()
    {
        QTest::addColumn<bool>("byWindowSystem");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("unloadMode");
        QTest::newRow("window system, allowed") << true << true << 0;
        QTest::newRow("window system, refused") << true << false << 0;
        QTest::newRow("program, allowed") << false << true << 1;
        QTest::newRow("program, refused") << false << false << 1;
    }
    void closingCheckDecides()
    {
        QFETCH(bool, byWindowSystem);
        QFETCH(bool, allowed);
        QFETCH(int, unloadMode);
        AboutDialog about;
        QList<int> asked;
        // Records the mode, then returns the row's answer. The list also shows that the check was
        // asked exactly once.
        about.setClosingCheck([&](int mode) { return asked << mode, allowed; });
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCloseEvent event;
        if (byWindowSystem)
            QSpontaneKeyEvent::setSpontaneous(&event);
        // Calls notify() directly because sendEvent() would clear the spontaneous mark set just
        // above, and both origins would then look like the program's.
        QApplication::instance()->notify(&about, &event);
        QCOMPARE(asked, QList<int>{unloadMode});
        QCOMPARE(event.isAccepted(), allowed);
        // The event doesn't come through QWidget::close(), which would hide the window itself, so
        // the dialog's own handling must do the hiding.
        QCOMPARE(about.isVisible(), !allowed);
    }

    void closesWithoutACheck()
    {
        AboutDialog about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // close() returns true when the window accepted the closing, so a dialog without a check
        // must not refuse.
        QVERIFY(about.close());
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
