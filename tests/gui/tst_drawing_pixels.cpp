// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing stages on real picture boxes: the colours that reach the pixels.
#include "tests/support/ProfilePictures.h"

#include <QtTest>

using namespace core;
using namespace gui;
using namespace route;
using namespace gui;

namespace {

const QColor pink(255, 192, 255);
const QColor yellow(255, 255, 0);

using Pictures = ProfilePictures;

RouteState sampleRoute()
{
    const double altitudes[] = {1470, 1600, 2295, 2140, 2000, 1305};
    const double distances[] = {0, 1.5, 6.5, 1, 5, 6};
    RouteState state;
    for (int i = 0; i < 6; ++i)
        state.route.points.append({QStringLiteral("Point %1").arg(i + 1), altitudes[i], distances[i]});
    state.scales.lowAltitude = 1305;
    state.scales.highAltitude = 2295;
    state.scales.verticalFactor = 65.0 / (990 * 100) / 1.5;
    state.scales.horizontalFactor = 140.0 / (20 * 100000);
    return state;
}

void draw(Pictures &p, const DrawOptions &options)
{
    RouteState state = sampleRoute();
    ProfileSurfaces s = p.surfaces();
    prepareDrawing(s, options);
    drawGraduationsAndProfile(s, options, state, 20.0);
}

// Colours of the pixels that differ between two pictures of the same size.
QSet<QRgb> changedColours(const QImage &before, const QImage &after, int *count)
{
    QSet<QRgb> colours;
    *count = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                colours.insert(after.pixel(x, y));
                ++*count;
            }
        }
    }
    return colours;
}

} // namespace

class TestDrawingPixels : public QObject
{
    Q_OBJECT
private slots:
    void pauseCircleYellowThenBlack();
    void pointNumbersInYellowLeaveTheLegsPink();
};

void TestDrawingPixels::pauseCircleYellowThenBlack()
{
    DrawOptions options; // axis, graduations and frame as the window starts
    Pictures without;
    options.pausePoint = 0;
    draw(without, options);
    Pictures with;
    options.pausePoint = 4;
    draw(with, options);

    int count = 0;
    QCOMPARE(changedColours(without.image1.picture(), with.image1.picture(), &count),
             QSet<QRgb>({yellow.rgb()}));
    QVERIFY(count > 10);
    QCOMPARE(changedColours(without.image2.picture(), with.image2.picture(), &count),
             QSet<QRgb>({QColor(Qt::black).rgb()}));
    QVERIFY(count > 10);
    QCOMPARE(changedColours(without.sheet.picture(), with.sheet.picture(), &count), QSet<QRgb>());
    QCOMPARE(with.image1.drawingColour(), pink);
}

void TestDrawingPixels::pointNumbersInYellowLeaveTheLegsPink()
{
    DrawOptions options;
    options.distanceTicks = options.altitudeTicks = options.frame = false;
    Pictures plain;
    draw(plain, options);
    options.points = true;
    Pictures numbered;
    draw(numbered, options);

    // Only the numbers are new, and they are yellow; the legs keep the picture's colour.
    int count = 0;
    const QSet<QRgb> added = changedColours(plain.image1.picture(), numbered.image1.picture(), &count);
    QVERIFY(count > 20);
    QVERIFY(added.contains(yellow.rgb()));
    QVERIFY(!added.contains(pink.rgb()));
    const QImage picture = numbered.image1.picture();
    // Leg from Sallent (145, 70) back towards Pas: its end pixel (599, 184).
    QCOMPARE(picture.pixelColor(int(145 * 620 / 150.0), int(70 * 198 / 75.0)), pink);
}

QTEST_MAIN(TestDrawingPixels)
#include "tst_drawing_pixels.moc"
