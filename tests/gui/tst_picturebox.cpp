// SPDX-License-Identifier: GPL-3.0-or-later
// The picture box's backing image: where the units land, its colours, its
// persistence and its mouse positions.
#include "gui/widgets/PictureBox.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QColor pink(255, 192, 255);
const QColor marine(0, 0, 125);

// A picture box as the main window's Image1 is defined: 9333 x 3000 twips.
std::unique_ptr<PictureBox> image1()
{
    auto box = std::make_unique<PictureBox>();
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, pink);
    palette.setColor(QPalette::Window, marine);
    box->setPalette(palette);
    box->resize(622, 200);
    return box;
}

int countColour(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    }
    return n;
}

} // namespace

class TestPictureBox : public QObject
{
    Q_OBJECT
private slots:
    void startsInItsPaletteColours();
    void unitsSpanTheInnerArea();
    void keepsItsDrawingWhenCovered();
    void circleRadiusIsHorizontalAndFills();
    void textSitsBelowTheCursor();
    void reportsMouseInUnits();
    void farCoordinatesAreCut();
    void longDrawingWithoutEraseIsKept();
    void recordsItsCallsSinceTheLastErase();
};

void TestPictureBox::startsInItsPaletteColours()
{
    auto box = image1();
    QCOMPARE(box->drawingColour(), pink);
    // On screen before anything is drawn, then in a new background colour.
    QCOMPARE(countColour(box->grab(box->contentsRect()).toImage(), marine), 620 * 198);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    box->setPalette(palette);
    QCOMPARE(countColour(box->grab(box->contentsRect()).toImage(), QColor(Qt::yellow)), 620 * 198);
    palette.setColor(QPalette::Window, marine);
    box->setPalette(palette);
    const QImage picture = box->picture();
    QCOMPARE(picture.size(), QSize(620, 198)); // inner area, without the border
    QCOMPARE(countColour(picture, marine), 620 * 198);

    box->line({0, 37}, {150, 37});
    box->erase();
    QCOMPARE(countColour(box->picture(), marine), 620 * 198);

    // Painted by hand, so it tells assistive technology what it is.
    box->setAccessibleName(QStringLiteral("Profil de l'itinéraire"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Profil de l'itinéraire"));
}

void TestPictureBox::unitsSpanTheInnerArea()
{
    auto box = image1();
    box->line({0, 0}, {149, 74});
    QImage picture = box->picture();
    QCOMPARE(picture.pixelColor(0, 0), pink);
    // 149 x 74 units: one unit short of the far edges (620 / 150 and 198 / 75
    // pixels a unit); a point lights the pixel it falls in.
    QCOMPARE(picture.pixelColor(615, 195), pink);
    QCOMPARE(picture.pixelColor(619, 197), marine);

    box->erase();
    box->line({0, 0}, {150, 75});
    picture = box->picture();
    QCOMPARE(picture.pixelColor(0, 0), pink);
    QCOMPARE(picture.pixelColor(619, 197), pink); // the far corner of the inner area

    // The frame of the profile, one unit inside the right and bottom edges.
    box->erase();
    box->line({0, 74}, {149, 74});
    picture = box->picture();
    QCOMPARE(picture.pixelColor(0, 195), pink);
    QCOMPARE(picture.pixelColor(300, 195), pink);
    QCOMPARE(picture.pixelColor(300, 194), marine);
    QCOMPARE(picture.pixelColor(300, 196), marine);
}

void TestPictureBox::keepsItsDrawingWhenCovered()
{
    auto box = image1();
    box->show();
    box->line({10, 10}, {140, 10});
    // What the screen shows comes from the backing image.
    const QImage shown = box->grab(box->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, box->picture());
    box->hide();
    box->show();
    QCOMPARE(box->grab(box->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32), shown);
}

void TestPictureBox::circleRadiusIsHorizontalAndFills()
{
    auto box = image1();
    // Radius 10 units = 41.3 pixels in both directions, though a vertical unit
    // is 2.64 pixels: centre (310, 99), on whole pixels from 269 and from 58.
    box->circle({75, 37.5}, 10);
    QImage picture = box->picture();
    const int cx = 310;
    const int cy = 99;
    QCOMPARE(picture.pixelColor(269, cy), pink);
    QCOMPARE(picture.pixelColor(268, cy), marine);
    QCOMPARE(picture.pixelColor(cx, 58), pink);
    QCOMPARE(picture.pixelColor(cx, 55), marine);
    QCOMPARE(picture.pixelColor(cx, cy), marine); // transparent inside

    box->setFillStyle(core::DrawingSurface::FillStyle::Solid);
    box->circle({75, 37.5}, 10, QColor(255, 255, 0));
    picture = box->picture();
    QCOMPARE(picture.pixelColor(cx, cy), QColor(255, 255, 0));
    QCOMPARE(box->drawingColour(), pink);
}

void TestPictureBox::textSitsBelowTheCursor()
{
    auto box = image1();
    box->setTextSize(8);
    box->setTextCursor({50, 20});
    box->printText(QStringLiteral("MMMM"));
    const QImage picture = box->picture();
    // Ink only right of and below the cursor's pixel (206.7, 52.8), within one line.
    const double line = box->lineHeight() * 198 / 75;
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == marine)
                continue;
            ++ink;
            QVERIFY2(x >= 206 && y >= 52 && y <= 53 + line,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(ink > 20);
    QCOMPARE(box->textCursor().x(), 0.0);
    QCOMPARE(box->textCursor().y(), 20 + box->lineHeight());
    // 8 points are 10.7 pixels at the design's 96 pixels per inch; a line is a little more.
    QVERIFY(line > 10.6 && line < 16);
}

void TestPictureBox::reportsMouseInUnits()
{
    auto box = image1();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QSignalSpy moved(box.get(), &PictureBox::mouseMovedUser);
    QSignalSpy pressed(box.get(), &PictureBox::mousePressedUser);
    // The inner area starts after the one-pixel border.
    QTest::mouseMove(box.get(), QPoint(1 + 310, 1 + 99));
    QTest::mousePress(box.get(), Qt::RightButton, {}, QPoint(1 + 620 / 4, 1));
    QVERIFY(!moved.isEmpty());
    const QPointF at = moved.last().at(0).toPointF();
    QCOMPARE(at.x(), 75.0);
    QCOMPARE(at.y(), 37.5);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed[0].at(0).toPointF(), QPointF(37.5, 0));
    QCOMPARE(pressed[0].at(1).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(pressed[0].at(2).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::RightButton));
}

void TestPictureBox::farCoordinatesAreCut()
{
    auto box = image1();
    // A line from far outside still shows where it crosses the picture.
    box->line({-1e12, 37.5}, {1e12, 37.5});
    box->circle({1e12, 0}, 5);
    box->setTextCursor({1e15, 1e15});
    box->printText(QStringLiteral("loin"));
    const QImage picture = box->picture();
    QCOMPARE(picture.pixelColor(0, 99), pink);
    QCOMPARE(picture.pixelColor(619, 99), pink);
    QCOMPARE(countColour(picture, pink), 620);
}

void TestPictureBox::longDrawingWithoutEraseIsKept()
{
    // More calls than are ever held back before painting.
    auto box = image1();
    for (int i = 0; i < 30000; ++i)
        box->line({0, i % 75 + 0.5}, {1, i % 75 + 0.5}, QColor(i % 251, 0, 0));
    const QImage picture = box->picture();
    QCOMPARE(picture.pixelColor(0, int(0.5 * 198 / 75)), QColor(29925 % 251, 0, 0));
    QCOMPARE(picture.pixelColor(0, int(74.5 * 198 / 75)), QColor(29999 % 251, 0, 0));
}

void TestPictureBox::recordsItsCallsSinceTheLastErase()
{
    auto box = image1();
    box->line({0, 37}, {150, 37});
    QVERIFY(box->recording().isEmpty()); // not asked to record

    box->setRecording(true);
    box->line({0, 10}, {75, 10});
    box->erase();
    box->setFillStyle(PictureBox::FillStyle::Solid);
    box->circle({75, 37.5}, 15, Qt::yellow);
    box->setTextCursor({30, 60});
    box->printText(QStringLiteral("Peyre"));

    // In the inner area's pixels: 620 / 150 across, 198 / 75 down; the first line was erased.
    const core::DrawingRecord record = box->recording();
    QCOMPARE(record.size, QSizeF(620, 198));
    QCOMPARE(record.background, marine);
    QCOMPARE(record.operations().size(), 2);
    using Kind = core::DrawingRecord::Operation::Kind;
    const core::DrawingRecord::Operation &circle = record.operations()[0];
    QCOMPARE(circle.kind, Kind::Circle);
    QCOMPARE(circle.a, QPointF(310, 99));
    QCOMPARE(circle.radius, 62.0);
    QVERIFY(circle.filled);
    QCOMPARE(circle.colour, QColor(Qt::yellow));
    const core::DrawingRecord::Operation &text = record.operations()[1];
    QCOMPARE(text.kind, Kind::Text);
    QCOMPARE(text.text, QStringLiteral("Peyre"));
    QCOMPARE(text.a, QPointF(124, 158.4));
    QCOMPARE(text.colour, pink);
    QCOMPARE(text.font.pointSizeF(), box->textSize());
}

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
