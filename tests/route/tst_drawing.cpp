// SPDX-License-Identifier: GPL-3.0-or-later
// What the drawing stages put on the three surfaces, recorded.
#include "route/ProfileDrawing.h"
#include "tests/support/RecordingSurface.h"

#include "tests/support/SampleRoute.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace core;

using namespace route;
using core::DrawingSurface;
using core::RecordingSurface;
using Call = RecordingSurface::Call;
using Kind = RecordingSurface::Kind;

namespace {

// Pink is the colour image1 starts with. Tests that see yellow used on image1 also check that pink
// is back afterwards, so the two must stay different.
const QColor pink(255, 192, 255);
const QColor yellow(255, 255, 0);
const QColor black(0, 0, 0);

// The six-point sample route as the scale computation leaves it (20 km,
// 1305 to 2295 m), for a given reduction of the vertical factor.
struct Fixture
{
    RecordingSurface image1{{620, 198}, pink, 8.25};
    RecordingSurface image2{{620, 198}, black, 8.25};
    RecordingSurface sheet{{567, 283}, black, 8.25};
    // Counts the calls to the sheet provider, so a test can tell that the sheet was not asked for,
    // and not merely that nothing was drawn on it.
    int sheetRequested = 0;
    RouteState state;
    DrawOptions options;
    double routeLength = 20.0;

    // A reduction of 1 makes the climb fill 65 units; 2 halves that, because the factor is divided
    // by it. The low altitude stays on the axis whatever the reduction.
    explicit Fixture(double reduction = 1.0)
    {
        const auto &altitudes = fixture::sampleAltitudes;
        const auto &distances = fixture::sampleDistances;
        for (int i = 0; i < 6; ++i) {
            state.route.points.append({fixture::sampleNames[i], altitudes[i], distances[i]});
            // Metres climbed over kilometres times ten gives a percentage: 100 m over 1 km is 100
            // / 10 = 10 %. The first point has no leg before it and gets 0, which keeps this list
            // index for index with the points.
            state.gradients.append(i > 0 ? (altitudes[i] - altitudes[i - 1]) / (distances[i] * 10) : 0.0);
        }
        state.scales.lowAltitude = 1305;
        state.scales.highAltitude = 2295;
        // Factors are drawing units per centimetre of terrain, hence the 100 for metres and the
        // 100000 for kilometres. Here 990 m is 99000 cm and takes 65 units, and 20 km is 2000000
        // cm and takes 140 units, or 7 units per kilometre.
        state.scales.verticalFactor = 65.0 / (990 * 100) / reduction;
        state.scales.horizontalFactor = 140.0 / (20 * 100000);
        // Only the profile's legs unless a test asks for more.
        options.distanceTicks = options.altitudeTicks = options.frame = false;
    }

    // The result points into this fixture and its provider captures this, so it must not outlive
    // the fixture, nor may the fixture be moved while the result is in use.
    ProfileSurfaces surfaces()
    {
        ProfileSurfaces s;
        s.image1 = &image1;
        s.image2 = &image2;
        s.sheet = [this] {
            ++sheetRequested;
            return &sheet;
        };
        return s;
    }

    // Preparation comes first because it erases: run after the profile, it would wipe it. The
    // surfaces persist between calls, so a second draw() starts from the colours and text sizes
    // the first one left.
    void draw()
    {
        ProfileSurfaces s = surfaces();
        prepareDrawing(s, options);
        drawGraduationsAndProfile(s, options, state, routeLength);
    }
};

QList<Call> lines(const RecordingSurface &s)
{
    return s.calls(Kind::Line);
}

QStringList texts(const QList<Call> &prints)
{
    QStringList result;
    for (const Call &c : prints)
        result << c.text;
    return result;
}

// Compares with an absolute tolerance, which suits computed coordinates that may lie at or close
// to zero. A NaN coordinate makes the comparison false, so it counts as a mismatch.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

// What a surface shows once drawn: the calls since its last erase, without
// the attribute changes.
QList<Call> shown(const RecordingSurface &s)
{
    // An erase empties what has been gathered so far, so whatever was recorded before the last one
    // is dropped. A surface that was not erased gives back its whole history.
    QList<Call> result;
    for (const Call &c : s.calls()) {
        if (c.kind == Kind::Erase)
            result.clear();
        else if (c.kind != Kind::Attribute)
            result.append(c);
    }
    return result;
}

// Plotted points of the sample route (the legs run from each point back to the previous one).
QList<QPointF> plotted(const RecordingSurface &s)
{
    // Takes the first leg's far end as the first point, then the near end of each leg, so five
    // legs give six points. It assumes that legs are the sole lines on the surface: with the axis,
    // ticks, frame or name lines switched on, their ends would be mixed in.
    QList<QPointF> points;
    const QList<Call> legs = lines(s);
    if (!legs.isEmpty())
        points << legs.first().to;
    for (const Call &c : legs)
        points << c.from;
    return points;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestDrawing : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row. Under a French default locale the expected labels
    // still have plain digits, such as " 1200" with no group separator. cleanup() puts the C
    // locale back so that the setting does not leak out.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("fr_FR"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void pointsFollowTheScales_data();
    void pointsFollowTheScales();
    void preparationOnEachSurface();
    void sheetLoadedOnlyWhenDrawnOn();
    void kilometreGraduations();
    void altitudeBoundsRounded_data();
    void altitudeBoundsRounded();
    void altitudeGraduations();
    void namesAlternateRows();
    void pointNumbersYellowOnImage1Only();
    void circlesAndPause_data();
    void circlesAndPause();
    void gradientLabels();
    void textSizesCarryOver();
    void routeWithoutPoint();
    void badValuesNeitherCrashNorHang_data();
    void badValuesNeitherCrashNorHang();
};

void TestDrawing::pointsFollowTheScales_data()
{
    // The highest point lies 65 / reduction units above the axis at y 70: 70 - 65 = 5, 70 - 32.5 =
    // 37.5, and about 26.67 for a reduction of 1.5.
    QTest::addColumn<double>("reduction");
    QTest::addColumn<double>("highestY");
    QTest::newRow("Optimisé") << 1.0 << 5.0;
    QTest::newRow("1/2") << 2.0 << 37.5;
    QTest::newRow("3/4") << 1.5 << 70.0 - 65.0 / 1.5;
}

void TestDrawing::pointsFollowTheScales()
{
    QFETCH(double, reduction);
    QFETCH(double, highestY);
    Fixture f(reduction);
    f.draw();
    for (const RecordingSurface *s : {&f.image1, &f.image2, &f.sheet}) {
        const QList<QPointF> points = plotted(*s);
        QCOMPARE(points.size(), 6);
        // These are 5 plus 7 units per kilometre from the start: the second point at 1.5 km gives
        // 15.5, the last at 20 km gives 145. The reduction touches the vertical factor alone, so
        // the same values hold for all rows.
        const double xs[] = {5, 15.5, 61, 68, 103, 145};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(points[i].x(), xs[i]);
        QCOMPARE(points[2].y(), highestY); // Peyre, 2295 m
        QCOMPARE(points[5].y(), 70.0);     // Sallent, 1305 m, on the axis
    }
}

// Each surface is erased, then shows the axis and its frame, whatever it held.
void TestDrawing::preparationOnEachSurface()
{
    Fixture f;
    // The first expected line, the axis, comes with the distance ticks, and the other four are the
    // sides of the frame, so both options have to be on.
    f.options.distanceTicks = f.options.frame = true;
    for (RecordingSurface *s : {&f.image1, &f.image2, &f.sheet})
        s->line({10, 10}, {20, 20}); // an earlier drawing
    ProfileSurfaces surfaces = f.surfaces();
    prepareDrawing(surfaces, f.options);

    const QList<std::pair<QPointF, QPointF>> expected = {
        {{5, 70}, {145, 70}}, {{0, 0}, {149, 0}}, {{149, 0}, {149, 74}},
        {{0, 74}, {149, 74}}, {{0, 0}, {0, 74}},
    };
    for (const RecordingSurface *s : {&f.image1, &f.image2, &f.sheet}) {
        QCOMPARE(s->calls(Kind::Erase).size(), 1);
        QList<std::pair<QPointF, QPointF>> drawn;
        for (const Call &c : shown(*s)) {
            QCOMPARE(c.kind, Kind::Line);
            drawn.append({c.from, c.to});
        }
        // Equal counts matter for the search below: with five distinct lines expected and five
        // drawn, finding each expected one also rules out extra and repeated lines, while leaving
        // the drawing order free.
        QCOMPARE(drawn.size(), expected.size());
        for (const auto &line : expected) {
            QVERIFY(std::any_of(drawn.begin(), drawn.end(), [&](const auto &d) {
                return near(d.first, line.first) && near(d.second, line.second);
            }));
        }
    }
}

// Without "Effacer l'image2" the sheet keeps its drawing; with nothing to draw
// on it, its hidden window is not even loaded.
void TestDrawing::sheetLoadedOnlyWhenDrawnOn()
{
    Fixture f;
    // The fixture has already turned ticks and frame off, so with erasing off as well the sheet
    // has no work left. Image1 is still erased, as that option concerns the sheet alone.
    f.options.eraseSheet = false;
    ProfileSurfaces s = f.surfaces();
    prepareDrawing(s, f.options);
    QCOMPARE(f.sheetRequested, 0);
    QCOMPARE(f.image1.calls(Kind::Erase).size(), 1);
    // The axis now needs the sheet, which is requested once. It must receive that single line
    // without an erase, since eraseSheet is still false.
    f.options.distanceTicks = true;
    prepareDrawing(s, f.options);
    QCOMPARE(f.sheetRequested, 1);
    QVERIFY(f.sheet.calls(Kind::Erase).isEmpty());
    QCOMPARE(lines(f.sheet).size(), 1);
}

void TestDrawing::kilometreGraduations()
{
    Fixture f;
    f.options.distanceTicks = true;
    // Without points there are no legs among the recorded lines, so what follows the axis can be
    // compared tick by tick. The 20 km of ticks come from routeLength, not from the route.
    f.state.route = Route(); // graduations only
    f.draw();

    for (RecordingSurface *s : {&f.image1, &f.image2, &f.sheet}) {
        const QList<Call> ticks = lines(*s).mid(1); // after the axis
        // Both ends get a tick, so 20 km give 21 of them, from x 5 to x 145.
        QCOMPARE(ticks.size(), 21);
        const double bottom = s == &f.sheet ? 71.0 : 71.5;
        for (int k = 0; k <= 20; ++k) {
            QCOMPARE(ticks[k].from, QPointF(5 + 7 * k, 68.5));
            QCOMPARE(ticks[k].to, QPointF(5 + 7 * k, bottom));
        }
    }
    // Numbers come every 5 km, with none at 0. The 5 km tick is at x 40: its number starts 3 units
    // to the left on image1 but 2 on image2 and the sheet. From 10 km on, image2 uses 3 like
    // image1, while the sheet keeps 2.
    const QStringList numbers = {" 5", " 10", " 15", " 20"};
    struct Expected
    {
        RecordingSurface *surface;
        double x[4];
        double y;
    } expected[] = {{&f.image1, {37, 72, 107, 142}, 65},
                    {&f.image2, {38, 72, 107, 142}, 65},
                    {&f.sheet, {38, 73, 108, 143}, 71}};
    for (const Expected &e : expected) {
        const QList<Call> prints = e.surface->calls(Kind::Print);
        QCOMPARE(texts(prints), numbers);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(prints[i].from, QPointF(e.x[i], e.y));
    }
}

// The rows pin rounding to the nearest hundred from 100 up and to the nearest ten below, with
// halves going to the even multiple. So 1350 is 13.5 hundreds and gives 1400, 1250 is 12.5 and
// gives 1200, and 45 is 4.5 tens and gives 40. Negative values go by tens too: -15 gives -20,
// where hundreds would give 0.
void TestDrawing::altitudeBoundsRounded_data()
{
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("rounded");
    QTest::newRow("half up to even") << 1350.0 << 1400.0;
    QTest::newRow("half down to even") << 1250.0 << 1200.0;
    QTest::newRow("sample low") << 1305.0 << 1300.0;
    QTest::newRow("sample high") << 2295.0 << 2300.0;
    QTest::newRow("100 by hundreds") << 150.0 << 200.0;
    QTest::newRow("below 100 by tens, half even") << 45.0 << 40.0;
    QTest::newRow("below 100 half up") << 55.0 << 60.0;
    QTest::newRow("just below 100") << 95.0 << 100.0;
    QTest::newRow("negative") << -15.0 << -20.0;
}

void TestDrawing::altitudeBoundsRounded()
{
    QFETCH(double, altitude);
    QFETCH(double, rounded);
    QCOMPARE(roundedAltitude(altitude), rounded);
}

void TestDrawing::altitudeGraduations()
{
    Fixture f;
    f.options.altitudeTicks = true;
    f.state.route = Route();
    // Both bounds sit on a half, one rounding down and the other up, which widens the range to
    // 1200 to 1400. At one tick per 200 m that makes exactly two.
    f.state.scales.lowAltitude = 1250;  // rounded to 1200
    f.state.scales.highAltitude = 1350; // rounded to 1400
    f.state.scales.verticalFactor = 0.005;
    f.draw();
    const double fv = 0.005;
    for (RecordingSurface *s : {&f.image1, &f.image2, &f.sheet}) {
        const QList<Call> prints = s->calls(Kind::Print);
        QCOMPARE(texts(prints), QStringList({" 1200", " 1400"}));
        const QList<Call> ticks = lines(*s);
        QCOMPARE(ticks.size(), 2);
        for (int i = 0; i < 2; ++i) {
            // Labels use the rounded altitudes, but heights are still measured from the unrounded
            // 1250, as for the points. The 1200 tick is 50 m below it, so positionY is 75 + 25 =
            // 100 and the tick lies at y 95; the 1400 tick lies at 0 - 5 = -5.
            const double positionY = 75 - (1200 + 200 * i - 1250) * 100 * fv;
            QCOMPARE(ticks[i].from, QPointF(0, positionY - 5));
            QCOMPARE(ticks[i].to, QPointF(12, positionY - 5));
            QCOMPARE(prints[i].from, QPointF(0, positionY - (s == &f.sheet ? 6.5 : 8)));
        }
    }
    // The sample route: every 200 m from 1300 to 2300.
    Fixture g;
    g.options.altitudeTicks = true;
    g.draw();
    QCOMPARE(texts(g.image1.calls(Kind::Print)),
             QStringList({" 1300", " 1500", " 1700", " 1900", " 2100", " 2300"}));
}

void TestDrawing::namesAlternateRows()
{
    Fixture f;
    f.options.names = true;
    // A name longer than the space allowed: it must come out cut to its first nine characters,
    // "Saint-Liz".
    f.state.route.points[4].name = QStringLiteral("Saint-Lizier"); // 12 characters
    f.draw();
    QVERIFY(f.sheet.calls(Kind::Print).isEmpty());
    for (RecordingSurface *s : {&f.image1, &f.image2}) {
        const QList<Call> prints = s->calls(Kind::Print);
        // The first and last points get no name, so six points give four prints. The rows
        // alternate by point number counted from 1: prints[0] is point 2, hence the top row.
        QCOMPARE(texts(prints), QStringList({"Suyen", "Peyre", "Camplano", "Saint-Liz"}));
        // Short names 4 units left of the point, long ones 7; even points on the top row.
        QCOMPARE(prints[0].from, QPointF(15.5 - 4, 0));
        QCOMPARE(prints[1].from, QPointF(61 - 4, 4));
        QCOMPARE(prints[2].from, QPointF(68 - 7, 0));
        QCOMPARE(prints[3].from, QPointF(103 - 7, 4));
        QCOMPARE(prints[0].textSize, 8.0);

        // Each name has a line from just above its point up to below the name.
        RecordingSurface probe; // the names are printed in 8 points
        probe.setTextSize(8);
        const double lineHeight = probe.lineHeight();
        const double px[] = {15.5, 61, 68, 103};
        const double row[] = {0, 4, 0, 4};
        const QList<Call> all = lines(*s);
        for (int n = 0; n < 4; ++n) {
            // A name line is recognised by having both ends at its point's x. The legs share this
            // list but cannot match, because their two ends have different x values. plotted() is
            // of no use here for the same reason: the lines are mixed.
            const auto it = std::find_if(all.begin(), all.end(), [&](const Call &c) {
                return std::abs(c.from.x() - px[n]) < 1e-9 && std::abs(c.to.x() - px[n]) < 1e-9;
            });
            QVERIFY(it != all.end());
            const double py =
                70 - (fixture::sampleAltitudes[n + 1] - 1305) * 100 * f.state.scales.verticalFactor;
            QVERIFY(std::abs(it->from.y() - (py - 5)) < 1e-9);
            QVERIFY(std::abs(it->to.y() - (row[n] + lineHeight + 1)) < 1e-9);
        }
    }
}

void TestDrawing::pointNumbersYellowOnImage1Only()
{
    Fixture f;
    f.options.points = true;
    f.draw();
    // The last of the six points gets no number.
    const QStringList numbers = {" 1", " 2", " 3", " 4", " 5"};
    const QList<Call> on1 = f.image1.calls(Kind::Print);
    const QList<Call> on2 = f.image2.calls(Kind::Print);
    QCOMPARE(texts(on1), numbers);
    QCOMPARE(texts(on2), numbers);
    QVERIFY(f.sheet.calls(Kind::Print).isEmpty());
    const QList<QPointF> points = plotted(f.image1);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(on1[i].colour, yellow);
        QCOMPARE(on2[i].colour, black);
        // The number is placed 1.5 units left of its point and 5 above it, at the same spot on
        // both images.
        QCOMPARE(on1[i].from, points[i] - QPointF(1.5, 5));
        QCOMPARE(on2[i].from, on1[i].from);
    }
    // The legs after each number are in the picture's own colour again.
    for (const Call &leg : lines(f.image1))
        QCOMPARE(leg.colour, pink);
    QCOMPARE(f.image1.drawingColour(), pink);
}

void TestDrawing::circlesAndPause_data()
{
    QTest::addColumn<bool>("circles");
    QTest::addColumn<double>("pause");
    // Counted from 1, like the pause option. The rows fix the limits: the last point can carry a
    // pause, while point 1 and a fractional value such as 2.5 draw none.
    QTest::addColumn<int>("pausePoint"); // 0: no pause circle
    QTest::newRow("pause at 4") << false << 4.0 << 4;
    QTest::newRow("pause at the last point") << false << 6.0 << 6;
    QTest::newRow("pause at 1 has none") << false << 1.0 << 0;
    QTest::newRow("pause between points") << false << 2.5 << 0;
    QTest::newRow("circles and pause") << true << 3.0 << 3;
}

void TestDrawing::circlesAndPause()
{
    QFETCH(bool, circles);
    QFETCH(double, pause);
    QFETCH(int, pausePoint);
    Fixture f;
    f.options.circles = circles;
    f.options.pausePoint = pause;
    f.draw();
    const QList<QPointF> points = plotted(f.image1);

    // Declared outside the lambda because it is read after the last call. Each call clears it
    // first, so in the end it holds the sheet's circles.
    QList<Call> pointCircles;
    auto check = [&](const RecordingSurface &s, double radius, const QColor &pauseColour) {
        pointCircles.clear();
        QList<Call> pauseCircles;
        // The pause circle is told apart by its radius of 1.0, as point circles have 0.75 on the
        // images and 0.45 on the sheet. A point radius of 1.0 would break this sorting.
        for (const Call &c : s.calls(Kind::Circle))
            (c.radius == 1.0 ? pauseCircles : pointCircles).append(c);
        QCOMPARE(pointCircles.size(), circles ? 6 : 0);
        for (int i = 0; i < pointCircles.size(); ++i) {
            QCOMPARE(pointCircles[i].from, points[i]);
            QCOMPARE(pointCircles[i].radius, radius);
            QCOMPARE(pointCircles[i].colour, s.drawingColour());
        }
        // An invalid colour means that no pause circle is expected on that surface, which is how
        // the sheet is checked below.
        QCOMPARE(pauseCircles.size(), pausePoint && pauseColour.isValid() ? 1 : 0);
        if (!pauseCircles.isEmpty()) {
            QCOMPARE(pauseCircles[0].from, points[pausePoint - 1]);
            QCOMPARE(pauseCircles[0].colour, pauseColour);
        }
    };
    check(f.image1, 0.75, yellow);
    check(f.image2, 0.75, black);
    check(f.sheet, 0.45, QColor());
    // These are the sheet's point circles, filled solid; the sheet must then be back to a
    // transparent fill. In rows without circles the loop has nothing to check.
    for (const Call &c : pointCircles)
        QCOMPARE(c.fillStyle, DrawingSurface::FillStyle::Solid);
    QCOMPARE(f.sheet.fillStyle(), DrawingSurface::FillStyle::Transparent);
    QCOMPARE(f.image1.drawingColour(), pink);
}

void TestDrawing::gradientLabels()
{
    Fixture f;
    f.options.gradientLabels = true;
    // A failed step leaves no number: no label.
    f.state.gradients = {0, 8.67, -15.5, 14.5, -2.4, std::numeric_limits<double>::quiet_NaN()};
    f.draw();
    const QStringList labels = {"9 % ", "16 % ", "14 % ", "2 % "};
    const QList<QPointF> points = plotted(f.image1);
    for (RecordingSurface *s : {&f.image1, &f.image2, &f.sheet}) {
        const QList<Call> prints = s->calls(Kind::Print);
        QCOMPARE(texts(prints), labels);
        for (int i = 0; i < 4; ++i) {
            const QPointF middle = (points[i] + points[i + 1]) / 2;
            // Labels are anchored on the middle of the leg, 4 units above it on the images, but 4
            // below and 1.5 to the left on the sheet.
            const QPointF at = s == &f.sheet ? middle + QPointF(-1.5, 4) : middle + QPointF(0, -4);
            QVERIFY(near(prints[i].from, at));
            QCOMPARE(prints[i].textSize, 6.0);
        }
    }
}

void TestDrawing::textSizesCarryOver()
{
    Fixture f;
    f.options.distanceTicks = true;
    f.draw();
    QCOMPARE(f.image1.calls(Kind::Print).first().textSize, 8.25); // the surface's own size
    // Clearing drops the recorded calls, so first() below is the second drawing's first number,
    // but it leaves the surface's text size as it was. That remaining size is what the test is
    // about.
    f.image1.clearCalls();
    f.sheet.clearCalls();
    f.draw();
    QCOMPARE(f.image1.calls(Kind::Print).first().textSize, 6.0); // left by the previous drawing
    QCOMPARE(f.sheet.calls(Kind::Print).first().textSize, 6.0);
}

void TestDrawing::routeWithoutPoint()
{
    Fixture f;
    f.options.distanceTicks = f.options.altitudeTicks = f.options.frame = true;
    f.options.names = f.options.points = f.options.gradientLabels = f.options.circles = true;
    f.state.route = Route();
    // The bounds are crossed, low above high, which makes the vertical factor negative. The
    // altitude ticks, though switched on, must then yield neither line nor label.
    f.state.scales.lowAltitude = 10000;
    f.state.scales.highAltitude = 0;
    f.state.scales.verticalFactor = -65.0 / (10000 * 100) / 1.5;
    f.routeLength = 0;
    f.draw();
    for (RecordingSurface *s : {&f.image1, &f.image2, &f.sheet}) {
        const QList<Call> all = lines(*s);
        // The one tick is the one for kilometre 0, at x 5, which is drawn even for a route of zero
        // length and carries no number.
        QCOMPARE(all.size(), 6); // axis, four sides of the frame, one tick
        QCOMPARE(all.last().from.x(), 5.0);
        QVERIFY(s->calls(Kind::Print).isEmpty());
        QVERIFY(s->calls(Kind::Circle).isEmpty());
    }
}

void TestDrawing::badValuesNeitherCrashNorHang_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<double>("horizontalFactor");
    QTest::addColumn<double>("verticalFactor");
    QTest::addColumn<double>("routeLength");
    QTest::addColumn<double>("highAltitude");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("points");
    // An infinite factor turns the zero distance of the first point into NaN, since 0 times
    // infinity is not a number.
    QTest::newRow("infinite horizontal factor") << inf << 0.0006 << 20.0 << 2295.0 << 6.0 << 6;
    QTest::newRow("no horizontal factor") << nan << nan << 20.0 << 2295.0 << 6.0 << 6;
    // With a zero factor all ticks fall on the same x, so a loop waiting to run off the surface
    // would not end, and a count of 1e300 kilometres would not either.
    QTest::newRow("zero horizontal factor, long route") << 0.0 << 0.0006 << 1e300 << 2295.0 << 6.0 << 6;
    QTest::newRow("endless route") << 140.0 / (1e300 * 100000) << 0.0006 << 1e300 << 2295.0 << 1e300 << 6;
    // 1e308 km times 100000 exceeds the range of a double and becomes infinite before any factor
    // is applied.
    QTest::newRow("overflowing legs") << 7e-5 << 0.0006 << inf << 2295.0 << 1e308 << 6;
    // The factor still fits the range into about 65 units, but one tick per 200 m would mean some
    // 5e297 of them.
    QTest::newRow("huge altitude range") << 7e-5 << 65.0 / 1e302 << 20.0 << 1e300 << 6.0 << 6;
    QTest::newRow("tiny custom scale") << 1.0 << 1000.0 << 20.0 << 2295.0 << 6.0 << 6;
    QTest::newRow("negative custom scale") << -0.001 << -0.01 << 20.0 << 2295.0 << 6.0 << 6;
    // The gradients keep their six entries while the points grow to 500, so an index valid for a
    // point may lie past the end of the gradients.
    QTest::newRow("more points than a route holds") << 7e-5 << 0.0006 << 20.0 << 2295.0 << 6.0 << 500;
    QTest::newRow("one point") << 7e-5 << 0.0006 << 0.0 << 2295.0 << 6.0 << 1;
}

void TestDrawing::badValuesNeitherCrashNorHang()
{
    QFETCH(double, horizontalFactor);
    QFETCH(double, verticalFactor);
    QFETCH(double, routeLength);
    QFETCH(double, highAltitude);
    QFETCH(double, distance);
    QFETCH(int, points);
    Fixture f;
    f.options.distanceTicks = f.options.altitudeTicks = f.options.frame = true;
    f.options.names = f.options.points = f.options.gradientLabels = f.options.circles = true;
    f.state.scales.horizontalFactor = horizontalFactor;
    f.state.scales.verticalFactor = verticalFactor;
    f.state.scales.highAltitude = highAltitude;
    // Has to come before the resize, as the one-point row leaves no index 5 to write to.
    f.state.route.points[5].legKm = distance;
    // Held as a copy, so that the resize does not read its fill value from storage it may be
    // reallocating. A larger count appends copies of this point; a smaller one just cuts the list.
    const RoutePoint last = f.state.route.points.last();
    f.state.route.points.resize(points, last);
    f.routeLength = routeLength;
    f.draw();
    for (RecordingSurface *s : {&f.image1, &f.image2, &f.sheet}) {
        // The bound catches loops that do end but draw far too much; one that does not end would
        // show as a test that never returns.
        QVERIFY(s->calls().size() < 100000);
        for (const Call &c : s->calls()) {
            // Covers both infinities and NaN, for all recorded calls and not just for lines, so
            // unusable positions must be dropped before they reach a surface.
            QVERIFY(std::isfinite(c.from.x()) && std::isfinite(c.from.y()));
            QVERIFY(std::isfinite(c.to.x()) && std::isfinite(c.to.y()));
        }
    }
}

QTEST_GUILESS_MAIN(TestDrawing)
#include "tst_drawing.moc"
