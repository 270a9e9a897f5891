// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LibraryFixture.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/SampleRoute.h"

#include "gui/services/ReturnKeyOnButtons.h"
#include "gui/widgets/GridControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace gui;
using Answer = core::MessageService::Answer;

namespace {

QString focusName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

QPoint cell(const GridControl *grid)
{
    return {grid->currentRow(), grid->currentColumn()};
}

} // namespace

// The main window worked with the keyboard alone, offscreen, with scripted services.
class TestKeyboard : public QObject, private MainWindowFixture
{
    Q_OBJECT

    GridControl *grid() const { return control<GridControl>("Grille1"); }

    // Keys go where the focus is, as they do from a keyboard.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // Tab until the focus is on that control, as a user would; false when the chain never gets there.
    bool tabTo(const QString &name)
    {
        for (int presses = 0; presses < 100 && focusName() != name; ++presses)
            press(Qt::Key_Tab);
        return focusName() == name;
    }

    // Shown and active, with the sample route drawn or not.
    void openActive()
    {
        m_window->startUp();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

private slots:
    // Return on a focused button presses it, as in the program.
    void initTestCase() { ReturnKeyOnButtons::install(*qApp); }
    void init() { openWindowInLocale(QLocale(QLocale::French, QLocale::France)); }
    void cleanup() { closeWindowAndLocale(); }

    // "New" for three points, the route typed cell by cell with Tab, the last
    // Tab leaving for "Traçé", and Return there drawing what was typed.
    void routeTypedWithKeysAlone()
    {
        openActive();
        QVERIFY(tabTo("Commande9"));
        m_messages.queueInput("3");
        m_messages.queueAnswer(Answer::No);
        press(Qt::Key_Return);
        QCOMPARE(grid()->rowCount(), 4);

        QVERIFY(tabTo("Grille1"));
        QCOMPARE(cell(grid()), QPoint(1, 1));
        const QStringList typed = {"Col", "1000", "0", "Lac", "1150", "2.5", "Pic", "1050", "3"};
        for (const QString &text : typed) {
            QCOMPARE(focusName(), QStringLiteral("Grille1"));
            type(text);
            press(Qt::Key_Tab);
        }
        // Past the last cell the focus leaves the grid for the draw command.
        QCOMPARE(focusName(), QStringLiteral("Commande2"));
        QStringList cells;
        for (int row = 1; row <= 3; ++row) {
            for (int column = 1; column <= 3; ++column)
                cells << grid()->cellText(row, column);
        }
        // The typing rules hold: in French the full stop is typed as a comma.
        QCOMPARE(cells, (QStringList{"Col", "1000", "0", "Lac", "1150", "2,5", "Pic", "1050", "3"}));

        press(Qt::Key_Return);
        // 2.5 km at 6 % (V2, 4 km/h): 37.5 mn; 3 km at -3.3 % (V1, 5 km/h): 36 mn.
        QCOMPARE(lines("Liste1"), fixture::withCommas({
                                      "01 : Départ.... : 1000 m",
                                      "01 : 1000 m 00.0 Kms 00.0 Kms  00.0 %  000.0 mn   09 h 00 mn ",
                                      "02 : 1150 m 02.5 Kms 02.5 Kms  06.0 %  037.5 mn   09 h 37 mn ",
                                      "03 : 1050 m 03.0 Kms 05.5 Kms  -03.3 %  073.5 mn   10 h 13 mn ",
                                      "03 : Arrivée...   : 1050 m 05.5 Kms  ",
                                  }));
        QCOMPARE(lines("Liste2").mid(0, 2),
                 fixture::withCommas({"Distance : 05.50 Kms  ", "Marche : 073.5 mn  "}));
        QCOMPARE(m_window->state().route.points[2].name, QStringLiteral("Pic"));

        // "Traçé" keeps the focus and its place in the chain.
        QCOMPARE(focusName(), QStringLiteral("Commande2"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Commande3"));
        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("Commande2"));
    }

    // Tab and Shift+Tab walk the cells along the rows, over the point numbers,
    // and leave only before the first cell or after the last.
    void tabWalksTheCells_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<bool>("forwards");
        QTest::addColumn<QPoint>("to"); // (-1, -1): the focus left the grid
        QTest::newRow("name to altitude") << QPoint(2, 1) << true << QPoint(2, 2);
        QTest::newRow("distance to the next name") << QPoint(2, 3) << true << QPoint(3, 1);
        QTest::newRow("point number to its name") << QPoint(4, 0) << true << QPoint(4, 1);
        QTest::newRow("heading to the first name") << QPoint(0, 2) << true << QPoint(1, 1);
        QTest::newRow("last cell leaves") << QPoint(6, 3) << true << QPoint(-1, -1);
        QTest::newRow("name back to the distance above") << QPoint(3, 1) << false << QPoint(2, 3);
        QTest::newRow("altitude back to name") << QPoint(5, 2) << false << QPoint(5, 1);
        QTest::newRow("first cell leaves backwards") << QPoint(1, 1) << false << QPoint(-1, -1);
    }
    void tabWalksTheCells()
    {
        QFETCH(QPoint, from);
        QFETCH(bool, forwards);
        QFETCH(QPoint, to);
        openActive();
        grid()->setFocus(Qt::TabFocusReason);
        grid()->setCurrentCell(from.x(), from.y());
        const QString before = grid()->cellText(from.x(), from.y());
        press(forwards ? Qt::Key_Tab : Qt::Key_Backtab);
        if (to == QPoint(-1, -1)) {
            // Forwards to "Traçé", the next step; backwards to the control before the grid.
            QCOMPARE(focusName(), QString(forwards ? "Commande2" : "Coche2"));
            return;
        }
        QCOMPARE(focusName(), QStringLiteral("Grille1"));
        QCOMPARE(cell(grid()), to);
        // The move types nothing.
        QCOMPARE(grid()->cellText(from.x(), from.y()), before);
        type("7");
        QCOMPARE(grid()->cellText(to.x(), to.y()), QStringLiteral("7"));
    }

    // Entering the grid sets a current cell at once, so the first key is typed:
    // the first cell by Tab, the last by Shift+Tab, the last current cell after that.
    void enteringTheGridTypesAtOnce()
    {
        openActive();
        QVERIFY(tabTo("Grille1"));
        QCOMPARE(cell(grid()), QPoint(1, 1));
        type("Bas");
        QCOMPARE(grid()->cellText(1, 1), QStringLiteral("Bas"));

        press(Qt::Key_Down);
        press(Qt::Key_Right);
        QCOMPARE(cell(grid()), QPoint(2, 2));
        QTest::mouseClick(control<QLineEdit>("Texte7"), Qt::LeftButton);
        QCOMPARE(focusName(), QStringLiteral("Texte7"));
        QVERIFY(tabTo("Grille1"));
        QCOMPARE(cell(grid()), QPoint(2, 2));

        // Back into a grid without a current cell from after it: its last cell.
        // (Tab past the grid goes to "Traçé": the summary list between is reached backwards.)
        QTest::mouseClick(control<QPushButton>("Commande2"), Qt::LeftButton);
        grid()->setCurrentIndex(QModelIndex());
        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("Liste2"));
        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("Grille1"));
        QCOMPARE(cell(grid()), QPoint(6, 3));
    }

    // The current cell is framed while the grid has the focus, whatever the style draws.
    void currentCellIsFramed()
    {
        openActive();
        QVERIFY(tabTo("Grille1"));
        grid()->setCurrentCell(2, 2);
        const QRect rect = grid()->visualRect(grid()->currentIndex());
        const QColor ink = grid()->palette().color(QPalette::Active, QPalette::Text);
        const auto framed = [&] {
            const QImage shown = grid()->viewport()->grab().toImage();
            const qreal ratio = shown.devicePixelRatio();
            const auto at = [&](int x, int y) { return shown.pixelColor(QPoint(x, y) * ratio); };
            const int middleY = rect.center().y();
            const int middleX = rect.center().x();
            return at(rect.left(), middleY) == ink && at(rect.right(), middleY) == ink &&
                   at(middleX, rect.top()) == ink && at(middleX, rect.bottom()) == ink;
        };
        QVERIFY(framed());
        control<QLineEdit>("Texte7")->setFocus(Qt::MouseFocusReason);
        QVERIFY(!framed());
    }

    // Leaving the grid: a click puts the focus where it was clicked; the
    // program's own move, and Tab past the last cell, give it to "Traçé".
    void focusAfterTheGrid_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("focused");
        QTest::newRow("click into a box") << int(Qt::MouseFocusReason) << "Texte7";
        QTest::newRow("moved by the program") << int(Qt::OtherFocusReason) << "Commande2";
    }
    void focusAfterTheGrid()
    {
        QFETCH(int, reason);
        QFETCH(QString, focused);
        openActive();
        grid()->setFocus(Qt::TabFocusReason);
        auto *box = control<QLineEdit>("Texte7");
        if (reason == Qt::MouseFocusReason)
            QTest::mouseClick(box, Qt::LeftButton);
        else
            box->setFocus(Qt::FocusReason(reason));
        QCOMPARE(focusName(), focused);
        if (focused == u"Texte7") {
            box->selectAll();
            type("6");
            QCOMPARE(box->text(), QStringLiteral("6"));
        }
    }

    // The itinerary lists answer the keys as clicks: Return on the line of a
    // stored route picks it again, replacing what was typed since.
    void returnOnAStoredRoutePicksIt()
    {
        fixture::writeLibrary(4);
        openActive();
        auto *routes = control<QListWidget>("Liste3");
        QCOMPARE(routes->count(), 3);
        routes->setFocus(Qt::TabFocusReason);
        QCOMPARE(routes->currentRow(), 2);
        press(Qt::Key_Up);
        QCOMPARE(routes->currentRow(), 1);
        const QString picked = grid()->cellText(1, 1);
        grid()->setCellText(1, 1, QStringLiteral("Changé"));
        press(Qt::Key_Return);
        QCOMPARE(grid()->cellText(1, 1), picked);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
