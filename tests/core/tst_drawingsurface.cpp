// SPDX-License-Identifier: GPL-3.0-or-later
// The attribute and text-cursor rules every drawing surface shares, seen
// through the recording surface.
#include "tests/support/RecordingSurface.h"

#include <QtTest>

#include <cmath>
#include <limits>

using core::DrawingSurface;
using core::RecordingSurface;
using Kind = RecordingSurface::Kind;

// Drives a RecordingSurface through the calls of the shared DrawingSurface and compares the calls
// it recorded, and the attributes it reports, with expected values. Each test builds its own
// surface, so the default QLocale is the one state the tests share: init makes it French before a
// test row and cleanup puts C back afterwards. Recorded calls are read back by kind, in the order
// they were made.
class TestDrawingSurface : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("fr_FR"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void printNumberKeepsPlaceOfSign_data();
    void printNumberKeepsPlaceOfSign();
    void printingMovesCursorToNextLine();
    void colourOfOneCallLeavesDrawingColour();
    void attributesCarryOverAndEraseHomesCursor();
    void refusedCallsChangeNothing();
    void millimetreScaleFollowsTheArea();
};

// The first character is the sign's place: a blank for zero and positive values, the minus for
// negative ones, so 5 prints as " 5" and -200 as "-200". The en_US row of 2300 would show a comma
// if digits were grouped.
void TestDrawingSurface::printNumberKeepsPlaceOfSign_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("printed");
    QTest::newRow("positive") << "fr_FR" << 5.0 << " 5";
    QTest::newRow("zero") << "fr_FR" << 0.0 << " 0";
    QTest::newRow("negative") << "fr_FR" << -200.0 << "-200";
    QTest::newRow("decimal comma") << "fr_FR" << 1.5 << " 1,5";
    QTest::newRow("decimal point") << "en_US" << 1.5 << " 1.5";
    QTest::newRow("no grouping") << "en_US" << 2300.0 << " 2300";
}

void TestDrawingSurface::printNumberKeepsPlaceOfSign()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, printed);
    // Replaces the French default from init before the number is printed, since printNumber takes
    // no locale of its own. cleanup resets it after the row.
    QLocale::setDefault(QLocale(locale));
    RecordingSurface s;
    s.printNumber(value);
    s.printText(QStringLiteral(" 9 % "));
    const auto prints = s.calls(Kind::Print);
    QCOMPARE(prints.size(), 2);
    QCOMPARE(prints[0].text, printed);
    QCOMPARE(prints[1].text, QStringLiteral(" 9 % ")); // a text goes as it is
}

void TestDrawingSurface::printingMovesCursorToNextLine()
{
    RecordingSurface s;
    s.setTextSize(8);
    const double line = s.lineHeight();
    // With a height of zero the cursor checks below would pass without the cursor having moved.
    QVERIFY(line > 0.0);
    s.setTextCursor({40, 4});
    s.printText(QStringLiteral("Peyre"));
    QCOMPARE(s.calls(Kind::Print).last().from, QPointF(40, 4)); // top-left corner at the cursor
    QCOMPARE(s.textCursor(), QPointF(0, 4 + line));
    // An empty text still takes a whole line. The cursor goes from 4 + line to 4 + 2 * line, and x
    // stays at 0 instead of going back to 40.
    s.printText(QString());
    QCOMPARE(s.textCursor(), QPointF(0, 4 + 2 * line));

    // A larger size gives a proportionally taller line.
    s.setTextSize(16);
    QCOMPARE(s.lineHeight(), 2 * line);
}

void TestDrawingSurface::colourOfOneCallLeavesDrawingColour()
{
    RecordingSurface s({620, 198}, QColor(255, 192, 255));
    s.circle({10, 10}, 1.0, QColor(255, 255, 0));
    s.line({0, 0}, {5, 5}, Qt::black);
    // This call names no colour, so it shows whether the yellow or the black of the calls before
    // it stayed behind.
    s.line({0, 0}, {5, 5});
    QCOMPARE(s.drawingColour(), QColor(255, 192, 255));
    const auto circles = s.calls(Kind::Circle);
    const auto lines = s.calls(Kind::Line);
    QCOMPARE(circles[0].colour, QColor(255, 255, 0));
    QCOMPARE(lines[0].colour, QColor(Qt::black));
    QCOMPARE(lines[1].colour, QColor(255, 192, 255));
}

void TestDrawingSurface::attributesCarryOverAndEraseHomesCursor()
{
    RecordingSurface s({620, 198}, Qt::black, 8.25);
    QCOMPARE(s.textSize(), 8.25); // the surface's own size until set
    s.setTextSize(6);
    s.setDrawWidth(3);
    s.setLineStyle(DrawingSurface::LineStyle::Dot);
    s.setFillStyle(DrawingSurface::FillStyle::Solid);
    s.setTextCursor({12, 30});
    // Only the cursor goes back, from (12, 30) to (0, 0). The circle drawn afterwards carries the
    // size, width and styles set before the erase.
    s.erase();
    QCOMPARE(s.textCursor(), QPointF(0, 0));
    s.circle({5, 5}, 0.45);
    const auto c = s.calls(Kind::Circle).last();
    QCOMPARE(c.textSize, 6.0);
    QCOMPARE(c.drawWidth, 3);
    QCOMPARE(c.lineStyle, DrawingSurface::LineStyle::Dot);
    QCOMPARE(c.fillStyle, DrawingSurface::FillStyle::Solid);
    QCOMPARE(c.radius, 0.45);
}

void TestDrawingSurface::refusedCallsChangeNothing()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    RecordingSurface s;
    s.setTextSize(8);
    s.setTextCursor({3, 4});
    // Emptied after the setup, so that an empty list at the end speaks for the refused calls
    // alone.
    s.clearCalls();

    s.line({nan, 0}, {1, 1});
    s.line({0, 0}, {inf, 1});
    s.circle({1, inf}, 1);
    s.circle({1, 1}, -1);
    s.printNumber(inf);
    s.setTextSize(0);
    s.setTextSize(nan);
    s.setDrawWidth(0);
    s.setTextCursor({nan, 2});
    // A width of 0 refuses the pair as a whole, and the scale stays at its initial 150 x 75.
    s.setUserScale(0, 75);
    s.setDrawingColour(QColor());

    QVERIFY(s.calls().isEmpty());
    QCOMPARE(s.textSize(), 8.0);
    QCOMPARE(s.drawWidth(), 1);
    QCOMPARE(s.textCursor(), QPointF(3, 4));
    QCOMPARE(s.scaleSize(), QSizeF(150, 75));
}

void TestDrawingSurface::millimetreScaleFollowsTheArea()
{
    // The scale sheet's picture: 8530 x 4275 twips less its border.
    RecordingSurface s({567, 283});
    QVERIFY(!s.inMillimetres());
    s.setMillimetreScale();
    QVERIFY(s.inMillimetres());
    // 567 pixels at 96 per inch are about 150.02 mm and 283 about 74.88 mm, close to the 150 x 75
    // user scale but not equal to it, so the two scales can be told apart.
    QCOMPARE(s.scaleSize().width(), 567 * 25.4 / 96);
    QCOMPARE(s.scaleSize().height(), 283 * 25.4 / 96);
    s.setUserScale(150, 75);
    QVERIFY(!s.inMillimetres());
    QCOMPARE(s.scaleSize(), QSizeF(150, 75));
}

QTEST_GUILESS_MAIN(TestDrawingSurface)
#include "tst_drawingsurface.moc"
