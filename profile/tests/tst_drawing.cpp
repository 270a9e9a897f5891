// What the drawing stages put on the three surfaces, recorded.
#include "ProfileDrawing.h"
#include "RecordingSurface.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace profile;
using common::DrawingSurface;
using common::RecordingSurface;
using Call = RecordingSurface::Call;
using Kind = RecordingSurface::Kind;

namespace {

// Rose is the drawing colour given to Image1 and noir the one given to the other two surfaces.
// Jaune belongs to no surface: the drawing code switches to it for the point numbers and the pause
// circle on Image1 and has to switch back afterwards.
const QColor rose(255, 192, 255);
const QColor jaune(255, 255, 0);
const QColor noir(0, 0, 0);

// The six-point sample route as the scale computation leaves it (20 km,
// 1305 to 2295 m), for a given reduction of the vertical factor.
struct Fixture
{
    // The last argument is the text size a surface starts with. It matters because the drawing
    // leaves another size behind, which textSizesCarryOver relies on.
    RecordingSurface image1{{620, 198}, rose, 8.25};
    RecordingSurface image2{{620, 198}, noir, 8.25};
    RecordingSurface feuille{{567, 283}, noir, 8.25};
    // Counts how often the drawing code asks for the sheet, so a test can tell a sheet that was
    // never requested from one that was requested and left blank.
    int feuilleDemandee = 0;
    ProfileState state;
    common::ProgramValues values;
    DrawOptions options;
    double longueur = 20.0;

    // The reduction divides the vertical factor only. With 1 the highest point reaches y = 5, and
    // with 2 the profile takes half that height above the axis at y = 70.
    explicit Fixture(double reduction = 1.0)
    {
        const char *noms[] = {"M Parc ", "Suyen", "Peyre", "Camplano", "Pas", "Sallent"};
        const double altitudes[] = {1470, 1600, 2295, 2140, 2000, 1305};
        const double distances[] = {0, 1.5, 6.5, 1, 5, 6};
        state.NombrePoints = 6;
        // The route tables count from 1 and the arrays here from 0, hence the i - 1. Element 0 of
        // the tables is left alone.
        for (int i = 1; i <= 6; ++i) {
            state.NomPoint[i] = QString::fromUtf8(noms[i - 1]);
            state.AltitudePoint[i] = altitudes[i - 1];
            state.DistancePoint[i] = distances[i - 1];
            // Gradient in percent: kilometres times 1000 give metres, and dividing by 100 leaves
            // the factor 10. Point 2 gets 130 / (1.5 * 10) = 8.67. Point 1 has no leg leading to
            // it and so no gradient.
            if (i > 1)
                state.PentePoint[i] = (altitudes[i - 1] - altitudes[i - 2]) / (distances[i - 1] * 10);
        }
        state.AltitudeBasse = 1305;
        state.AltitudeHaute = 2295;
        // The range of 990 m, times 100, spans 65 units, so 2295 m lands at 70 - 65 = 5 before any
        // reduction.
        state.FacteurVertical = 65.0 / (990 * 100) / reduction;
        // The 20 km span 140 units, or 7 units per kilometre. Point 2 at 1.5 km therefore lands at
        // 5 + 10.5 = 15.5.
        values.FacteurHorizontal = 140.0 / (20 * 100000);
        // Only the profile's legs unless a test asks for more.
        options.abscisses = options.ordonnees = options.cadre = false;
    }

    // The result points into this fixture and its callback captures this, so it must not outlive
    // the fixture. The sheet is handed over as a callback, unlike the two pictures, because the
    // drawing code fetches it only when it needs it.
    ProfileSurfaces surfaces()
    {
        ProfileSurfaces s;
        s.image1 = &image1;
        s.image2 = &image2;
        s.feuille = [this] {
            ++feuilleDemandee;
            return &feuille;
        };
        return s;
    }

    // Preparation comes first because it erases the surfaces; run after the profile it would wipe
    // the legs. Calling draw() twice on one fixture keeps the surfaces' text sizes and the
    // recorded calls.
    void draw()
    {
        ProfileSurfaces s = surfaces();
        preparerDessin(s, options);
        tracerGraduationsEtProfil(s, options, state, values, longueur);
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

// An absolute tolerance also works for coordinates expected to be 0, such as the frame's corners,
// where a relative one would accept nothing but an exact 0.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

// Plotted points of the sample route (the legs run from each point back to the previous one).
QList<QPointF> plotted(const RecordingSurface &s)
{
    // Five legs give six points: the first leg's end is point 1, and each leg's start adds the
    // next point. This holds only while the legs are the surface's only lines, so callers keep the
    // axis, graduations, frame and names switched off. Without any line the list is empty.
    QList<QPointF> points;
    const QList<Call> legs = lines(s);
    if (!legs.isEmpty())
        points << legs.first().to;
    for (const Call &c : legs)
        points << c.from;
    return points;
}

} // namespace

class TestDrawing : public QObject
{
    Q_OBJECT
private slots:
    // The default locale is shared by the whole process, so it is set before each test and put
    // back to C after it. No test then depends on the locale of the machine or of the test before
    // it.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("fr_FR"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void pointsFollowTheScales_data();
    void pointsFollowTheScales();
    void preparationOrderAndSheetLoading();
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

// The expected height is 70 - 65 / reduction: 5 for 1, 37.5 for 2 and about 26.67 for 1.5.
void TestDrawing::pointsFollowTheScales_data()
{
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
    for (const RecordingSurface *s : {&f.image1, &f.image2, &f.feuille}) {
        const QList<QPointF> points = plotted(*s);
        QCOMPARE(points.size(), 6);
        // The distances add up to 0, 1.5, 8, 9, 14 and 20 km; at 7 units per kilometre from x = 5
        // they give these values. The reduction must not move them.
        const double xs[] = {5, 15.5, 61, 68, 103, 145};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(points[i].x(), xs[i]);
        QCOMPARE(points[2].y(), highestY); // Peyre, 2295 m
        QCOMPARE(points[5].y(), 70.0);     // Sallent, 1305 m, on the axis
    }
    // Left at the last point.
    QCOMPARE(f.state.PositionX, 140.0);
    QCOMPARE(f.state.PositionY, 75.0);
    QCOMPARE(f.state.PrecedentX, 145.0);
    QCOMPARE(f.state.PrecedentY, 70.0);
}

void TestDrawing::preparationOrderAndSheetLoading()
{
    {
        Fixture f;
        f.options.abscisses = f.options.cadre = true;
        ProfileSurfaces s = f.surfaces();
        preparerDessin(s, f.options);
        // Erase Image1, Image2, the sheet; then the axis on each, then the frame on each.
        QList<std::pair<const RecordingSurface *, Call>> all;
        // Each surface lists only its own calls, so the three lists are merged and sorted by the
        // order number, which runs across all surfaces. Attribute calls are left out, as they draw
        // nothing; what remains is 3 erasures, 3 axes and 3 times 4 frame sides, 18 calls.
        for (const RecordingSurface *r : {&f.image1, &f.image2, &f.feuille}) {
            for (const Call &c : r->calls()) {
                if (c.kind != Kind::Attribute)
                    all.append({r, c});
            }
        }
        std::sort(all.begin(), all.end(), [](auto &a, auto &b) { return a.second.order < b.second.order; });
        const RecordingSurface *expectedSurface[] = {
            &f.image1, &f.image2, &f.feuille, &f.image1,  &f.image2,  &f.feuille,
            &f.image1, &f.image1, &f.image1,  &f.image1,  &f.image2,  &f.image2,
            &f.image2, &f.image2, &f.feuille, &f.feuille, &f.feuille, &f.feuille};
        QCOMPARE(all.size(), 18);
        for (int i = 0; i < 18; ++i)
            QCOMPARE(all[i].first, expectedSurface[i]);
        QCOMPARE(all[0].second.kind, Kind::Erase);
        QCOMPARE(all[2].second.kind, Kind::Erase);
        QVERIFY(near(all[3].second.from, {5, 70}) && near(all[3].second.to, {145, 70}));
        // The sides in the order they are drawn: top, right, bottom, left. Entries 6 to 9 of the
        // merged list are Image1's frame, after the three erasures and the three axes.
        const QPointF frame[4][2] = {
            {{0, 0}, {149, 0}}, {{149, 0}, {149, 74}}, {{0, 74}, {149, 74}}, {{0, 0}, {0, 74}}};
        for (int i = 0; i < 4; ++i)
            QVERIFY(near(all[6 + i].second.from, frame[i][0]) && near(all[6 + i].second.to, frame[i][1]));
    }
    {
        // Without "Effacer l'image2" the sheet keeps its drawing; with nothing
        // to draw on it, it is not even referred to.
        Fixture f;
        f.options.effacerFeuille = false;
        ProfileSurfaces s = f.surfaces();
        preparerDessin(s, f.options);
        // Image1 is still erased, so the option affects the sheet alone. In the second preparation
        // the axis makes the code ask for the sheet once, still without erasing it.
        QCOMPARE(f.feuilleDemandee, 0);
        QCOMPARE(f.image1.calls(Kind::Erase).size(), 1);
        f.options.abscisses = true;
        preparerDessin(s, f.options);
        QCOMPARE(f.feuilleDemandee, 1);
        QVERIFY(f.feuille.calls(Kind::Erase).isEmpty());
    }
}

void TestDrawing::kilometreGraduations()
{
    Fixture f;
    f.options.abscisses = true;
    f.state.NombrePoints = 0; // graduations only
    f.draw();

    for (RecordingSurface *s : {&f.image1, &f.image2, &f.feuille}) {
        // With no points there are no legs, so what follows the axis is one tick per kilometre
        // from 0 to 20, both ends included: 21 in all.
        const QList<Call> ticks = lines(*s).mid(1); // after the axis
        QCOMPARE(ticks.size(), 21);
        // Ticks start at the same height everywhere but reach half a unit less far down on the
        // sheet.
        const double bottom = s == &f.feuille ? 71.0 : 71.5;
        for (int k = 0; k <= 20; ++k) {
            QCOMPARE(ticks[k].from, QPointF(5 + 7 * k, 68.5));
            QCOMPARE(ticks[k].to, QPointF(5 + 7 * k, bottom));
        }
    }
    // Every fifth kilometre is numbered, but not 0. The leading blank is part of the printed text.
    const QStringList numbers = {" 5", " 10", " 15", " 20"};
    struct Expected
    {
        RecordingSurface *surface;
        double x[4];
        // A number starts a little left of its tick. The 5 km tick is at x = 40: Image1 prints at
        // 37, Image2 and the sheet at 38. From 10 km on, Image2 uses 3 units like Image1, while
        // the sheet keeps 2. The pictures carry the numbers above the axis, the sheet below it.
        double y;
    } expected[] = {{&f.image1, {37, 72, 107, 142}, 65},
                    {&f.image2, {38, 72, 107, 142}, 65},
                    {&f.feuille, {38, 73, 108, 143}, 71}};
    for (const Expected &e : expected) {
        const QList<Call> prints = e.surface->calls(Kind::Print);
        QCOMPARE(texts(prints), numbers);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(prints[i].from, QPointF(e.x[i], e.y));
    }
}

// From 100 up the step is 100, below it 10, and an exact half goes to the even multiple. So 1350
// is 13.5 hundreds and gives 14, 1250 is 12.5 and gives 12, and 45 is 4.5 tens and gives 4. The
// halves in both directions tell this apart from ordinary rounding up.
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
    QCOMPARE(altitudeArrondie(altitude), rounded);
}

void TestDrawing::altitudeGraduations()
{
    Fixture f;
    f.options.ordonnees = true;
    f.state.NombrePoints = 0;
    f.state.AltitudeBasse = 1250; // rounded to 1200
    f.state.AltitudeHaute = 1350; // rounded to 1400
    f.state.FacteurVertical = 0.005;
    f.draw();
    const double fv = 0.005;
    for (RecordingSurface *s : {&f.image1, &f.image2, &f.feuille}) {
        const QList<Call> prints = s->calls(Kind::Print);
        QCOMPARE(texts(prints), QStringList({" 1200", " 1400"}));
        const QList<Call> ticks = lines(*s);
        QCOMPARE(ticks.size(), 2);
        for (int i = 0; i < 2; ++i) {
            // The graduation starts from the rounded bound but is placed relative to the unrounded
            // one. 1200 gives 75 + 25 = 100 and a tick at y = 95; 1400 gives 75 - 75 = 0 and a
            // tick at -5. Both lie outside the picture, yet they are recorded because the values
            // are not clipped.
            const double positionY = 75 - (1200 + 200 * i - 1250) * 100 * fv;
            QCOMPARE(ticks[i].from, QPointF(0, positionY - 5));
            QCOMPARE(ticks[i].to, QPointF(12, positionY - 5));
            // The label's top is 3 units above its tick on the pictures and 1.5 above it on the
            // sheet.
            QCOMPARE(prints[i].from, QPointF(0, positionY - (s == &f.feuille ? 6.5 : 8)));
        }
    }
    // The sample route: every 200 m from 1300 to 2300.
    Fixture g;
    g.options.ordonnees = true;
    g.draw();
    // The bounds 1305 and 2295 round to 1300 and 2300, and the upper one is still labelled: five
    // steps of 200 give six labels.
    QCOMPARE(texts(g.image1.calls(Kind::Print)),
             QStringList({" 1300", " 1500", " 1700", " 1900", " 2100", " 2300"}));
}

void TestDrawing::namesAlternateRows()
{
    Fixture f;
    f.options.noms = true;
    f.state.NomPoint[5] = QStringLiteral("Saint-Lizier"); // 12 characters
    f.draw();
    QVERIFY(f.feuille.calls(Kind::Print).isEmpty());
    for (RecordingSurface *s : {&f.image1, &f.image2}) {
        const QList<Call> prints = s->calls(Kind::Print);
        // The first and last points get no name, and a long name is cut to nine characters.
        // Camplano, with eight, is printed whole but already takes the wider offset of long names.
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
            // A name's line is the one with both ends at the point's x. A leg cannot match, since
            // it joins two points with different x.
            const auto it = std::find_if(all.begin(), all.end(), [&](const Call &c) {
                return std::abs(c.from.x() - px[n]) < 1e-9 && std::abs(c.to.x() - px[n]) < 1e-9;
            });
            QVERIFY(it != all.end());
            // n + 2 turns the loop index into the table index, as names begin at point 2. For
            // Suyen, 295 m above the lowest point, y is about 70 - 19.37 = 50.63, so its line
            // starts near 45.63.
            const double py = 70 - (f.state.AltitudePoint[n + 2] - 1305) * 100 * f.state.FacteurVertical;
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
    // The last point gets no number, so six points give five.
    const QStringList numbers = {" 1", " 2", " 3", " 4", " 5"};
    const QList<Call> on1 = f.image1.calls(Kind::Print);
    const QList<Call> on2 = f.image2.calls(Kind::Print);
    QCOMPARE(texts(on1), numbers);
    QCOMPARE(texts(on2), numbers);
    QVERIFY(f.feuille.calls(Kind::Print).isEmpty());
    const QList<QPointF> points = plotted(f.image1);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(on1[i].colour, jaune);
        QCOMPARE(on2[i].colour, noir);
        QCOMPARE(on1[i].from, points[i] - QPointF(1.5, 5));
        QCOMPARE(on2[i].from, on1[i].from);
    }
    // The legs after each number are in the picture's own colour again.
    for (const Call &leg : lines(f.image1))
        QCOMPARE(leg.colour, rose);
    QCOMPARE(f.image1.drawingColour(), rose);
}

// A pause circle needs a value that is exactly a point's number and greater than 1. The last point
// qualifies, while 1 and 2.5 give none.
void TestDrawing::circlesAndPause_data()
{
    QTest::addColumn<bool>("cercles");
    QTest::addColumn<double>("pause");
    QTest::addColumn<int>("pausePoint"); // 0: no pause circle
    QTest::newRow("pause at 4") << false << 4.0 << 4;
    QTest::newRow("pause at the last point") << false << 6.0 << 6;
    QTest::newRow("pause at 1 has none") << false << 1.0 << 0;
    QTest::newRow("pause between points") << false << 2.5 << 0;
    QTest::newRow("circles and pause") << true << 3.0 << 3;
}

void TestDrawing::circlesAndPause()
{
    QFETCH(bool, cercles);
    QFETCH(double, pause);
    QFETCH(int, pausePoint);
    Fixture f;
    f.options.cercles = cercles;
    f.options.pointPause = pause;
    f.draw();
    const QList<QPointF> points = plotted(f.image1);

    QList<Call> pointCircles;
    // Circles are told apart by radius: 1.0 is the pause, any other a point. An invalid pause
    // colour means that this surface must show no pause circle at all. A failed comparison leaves
    // only the lambda, so the other surfaces are still checked.
    auto check = [&](const RecordingSurface &s, double radius, const QColor &pauseColour) {
        pointCircles.clear();
        QList<Call> pauseCircles;
        for (const Call &c : s.calls(Kind::Circle))
            (c.radius == 1.0 ? pauseCircles : pointCircles).append(c);
        QCOMPARE(pointCircles.size(), cercles ? 6 : 0);
        for (int i = 0; i < pointCircles.size(); ++i) {
            QCOMPARE(pointCircles[i].from, points[i]);
            QCOMPARE(pointCircles[i].radius, radius);
            QCOMPARE(pointCircles[i].colour, s.drawingColour());
        }
        QCOMPARE(pauseCircles.size(), pausePoint && pauseColour.isValid() ? 1 : 0);
        if (!pauseCircles.isEmpty()) {
            QCOMPARE(pauseCircles[0].from, points[pausePoint - 1]);
            QCOMPARE(pauseCircles[0].colour, pauseColour);
        }
    };
    check(f.image1, 0.75, jaune);
    check(f.image2, 0.75, noir);
    check(f.feuille, 0.45, QColor());
    // pointCircles is declared outside the lambda and refilled by each call, so it now holds the
    // sheet's circles. They are filled, and the sheet must be back to a transparent fill once the
    // drawing ends.
    for (const Call &c : pointCircles)
        QCOMPARE(c.fillStyle, DrawingSurface::FillStyle::Solid);
    QCOMPARE(f.feuille.fillStyle(), DrawingSurface::FillStyle::Transparent);
    QCOMPARE(f.image1.drawingColour(), rose);
}

void TestDrawing::gradientLabels()
{
    Fixture f;
    f.options.pourcent = true;
    // These values replace the computed gradients, so the labels do not match the altitudes. The
    // sign is dropped and an exact half goes to the even number: -15.5 gives 16 and 14.5 gives 14,
    // while 8.67 gives 9 and -2.4 gives 2.
    f.state.PentePoint[2] = 8.67;
    f.state.PentePoint[3] = -15.5;
    f.state.PentePoint[4] = 14.5;
    f.state.PentePoint[5] = -2.4;
    f.state.PentePoint[6] = std::numeric_limits<double>::quiet_NaN(); // a failed step: no label
    f.draw();
    const QStringList labels = {"9 % ", "16 % ", "14 % ", "2 % "};
    const QList<QPointF> points = plotted(f.image1);
    for (RecordingSurface *s : {&f.image1, &f.image2, &f.feuille}) {
        const QList<Call> prints = s->calls(Kind::Print);
        QCOMPARE(texts(prints), labels);
        for (int i = 0; i < 4; ++i) {
            const QPointF middle = (points[i] + points[i + 1]) / 2;
            // Labels start at the middle of the leg: 4 units above it on the pictures, 4 units
            // below and 1.5 to the left on the sheet.
            const QPointF at = s == &f.feuille ? middle + QPointF(-1.5, 4) : middle + QPointF(0, -4);
            QVERIFY(near(prints[i].from, at));
            QCOMPARE(prints[i].textSize, 6.0);
        }
    }
    // On the three surfaces in turn, leg by leg.
    const QList<Call> a = f.image1.calls(Kind::Print);
    const QList<Call> b = f.image2.calls(Kind::Print);
    const QList<Call> c = f.feuille.calls(Kind::Print);
    // The last label has no successor, hence the i == 3 case, which also keeps a[i + 1] within the
    // list.
    for (int i = 0; i < 4; ++i)
        QVERIFY(a[i].order < b[i].order && b[i].order < c[i].order &&
                (i == 3 || c[i].order < a[i + 1].order));
}

void TestDrawing::textSizesCarryOver()
{
    Fixture f;
    f.options.abscisses = true;
    f.draw();
    QCOMPARE(f.image1.calls(Kind::Print).first().textSize, 8.25); // the surface's own size
    // Clearing removes the recorded calls but not the text size. Neither that nor the erasure in
    // the second drawing brings back 8.25, so even the first kilometre number is printed at 6.
    f.image1.clearCalls();
    f.feuille.clearCalls();
    f.draw();
    QCOMPARE(f.image1.calls(Kind::Print).first().textSize, 6.0); // left by the previous drawing
    QCOMPARE(f.feuille.calls(Kind::Print).first().textSize, 6.0);
}

void TestDrawing::routeWithoutPoint()
{
    Fixture f;
    f.options.abscisses = f.options.ordonnees = f.options.cadre = true;
    f.options.noms = f.options.points = f.options.pourcent = f.options.cercles = true;
    f.state.NombrePoints = 0;
    // Here the low bound lies above the high one and the vertical factor is negative: 65 units
    // over a range of -10000 m, reduced by 1.5. The altitude graduations must then draw neither
    // tick nor label.
    f.state.AltitudeBasse = 10000;
    f.state.AltitudeHaute = 0;
    f.state.FacteurVertical = -65.0 / (10000 * 100) / 1.5;
    // A length of 0 still leaves the tick for kilometre 0 at x = 5, but no number.
    f.longueur = 0;
    f.draw();
    for (RecordingSurface *s : {&f.image1, &f.image2, &f.feuille}) {
        const QList<Call> all = lines(*s);
        QCOMPARE(all.size(), 6); // axis, four sides of the frame, one tick
        QCOMPARE(all.last().from.x(), 5.0);
        QVERIFY(s->calls(Kind::Print).isEmpty());
        QVERIFY(s->calls(Kind::Circle).isEmpty());
    }
}

// Each row spoils one or more inputs: factors that are infinite, NaN, zero or negative, lengths
// and altitudes whose graduations would take an endless loop, and point counts outside the tables.
// In "overflowing legs", 1e308 km times 100000 exceeds the range of a double and becomes infinite.
void TestDrawing::badValuesNeitherCrashNorHang_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<double>("facteurHorizontal");
    QTest::addColumn<double>("facteurVertical");
    QTest::addColumn<double>("longueur");
    QTest::addColumn<double>("altitudeHaute");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("points");
    QTest::newRow("infinite horizontal factor") << inf << 0.0006 << 20.0 << 2295.0 << 6.0 << 6;
    QTest::newRow("no horizontal factor") << nan << nan << 20.0 << 2295.0 << 6.0 << 6;
    QTest::newRow("zero horizontal factor, long route") << 0.0 << 0.0006 << 1e300 << 2295.0 << 6.0 << 6;
    QTest::newRow("endless route") << 140.0 / (1e300 * 100000) << 0.0006 << 1e300 << 2295.0 << 1e300 << 6;
    QTest::newRow("overflowing legs") << 7e-5 << 0.0006 << inf << 2295.0 << 1e308 << 6;
    QTest::newRow("huge altitude range") << 7e-5 << 65.0 / 1e302 << 20.0 << 1e300 << 6.0 << 6;
    QTest::newRow("tiny custom scale") << 1.0 << 1000.0 << 20.0 << 2295.0 << 6.0 << 6;
    QTest::newRow("negative custom scale") << -0.001 << -0.01 << 20.0 << 2295.0 << 6.0 << 6;
    QTest::newRow("more points than the tables") << 7e-5 << 0.0006 << 20.0 << 2295.0 << 6.0 << 500;
    QTest::newRow("negative point count") << 7e-5 << 0.0006 << 20.0 << 2295.0 << 6.0 << -3;
}

void TestDrawing::badValuesNeitherCrashNorHang()
{
    QFETCH(double, facteurHorizontal);
    QFETCH(double, facteurVertical);
    QFETCH(double, longueur);
    QFETCH(double, altitudeHaute);
    QFETCH(double, distance);
    QFETCH(int, points);
    Fixture f;
    // All these stages are switched on so that each one meets the bad values.
    f.options.abscisses = f.options.ordonnees = f.options.cadre = true;
    f.options.noms = f.options.points = f.options.pourcent = f.options.cercles = true;
    f.values.FacteurHorizontal = facteurHorizontal;
    f.state.FacteurVertical = facteurVertical;
    f.state.AltitudeHaute = altitudeHaute;
    // Only the last leg gets the distance under test; the earlier ones keep the sample values.
    f.state.DistancePoint[6] = distance;
    f.state.NombrePoints = points;
    f.longueur = longueur;
    f.draw();
    for (RecordingSurface *s : {&f.image1, &f.image2, &f.feuille}) {
        // The limit catches graduation loops that end but draw far too much. Finite coordinates
        // are required of every recorded call, prints and circles included.
        QVERIFY(s->calls().size() < 100000);
        for (const Call &c : s->calls()) {
            QVERIFY(std::isfinite(c.from.x()) && std::isfinite(c.from.y()));
            QVERIFY(std::isfinite(c.to.x()) && std::isfinite(c.to.y()));
        }
    }
    // The position stays in the state after the drawing, so it must be finite too, even when the
    // last leg overflows.
    QVERIFY(std::isfinite(f.state.PositionX) && std::isfinite(f.state.PositionY));
}

// The recording surfaces only note calls, so no GUI application is started.
QTEST_GUILESS_MAIN(TestDrawing)
#include "tst_drawing.moc"
