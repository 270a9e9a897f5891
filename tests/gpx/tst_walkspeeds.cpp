// SPDX-License-Identifier: GPL-3.0-or-later
// Speeds learned from a recorded walk: made-up recordings walked at known
// speeds per gradient class, with stops, read back from their GPX text.
#include "gpx/WalkSpeeds.h"

#include "tests/gpx/GpxSamples.h"

#include <QTest>

#include <cmath>

using namespace gpx;
using namespace Qt::StringLiterals;

namespace {

// Learns from the first track alone. An empty result covers three cases that callers can't tell
// apart: text that doesn't parse, a document without tracks, and a track from which no speed was
// learned.
std::optional<WalkSpeeds> speedsOf(const QByteArray &gpx)
{
    const ParseResult parsed = parseGpx(gpx);
    if (parsed.problem != ParseResult::Problem::None || parsed.document.tracks.isEmpty())
        return std::nullopt;
    return walkSpeeds(parsed.document.tracks.first().points);
}

// A walker on the meridian 0.1° E from 42.8° N, going north in steps of
// 0.000899°. On the ellipsoid one step is 99.8689 m:
//   python3 -c "from math import
//   *;a=6378137;e=(2-1/298.257223563)/298.257223563;print(sum(a*(1-e)/(1-e*sin(radians(42.8+(k+.5)*899e-9))**2)**1.5
//   for k in range(1000))*radians(899e-9))"
// (the sphere of mean radius gives 99.9644 m, 0.1 % more, rounding to the same speeds:
//   python3 -c "from math import
//   *;a=6378137;print(2*(2*a+a*(1-1/298.257223563))/3*asin(sin(radians(0.000899)/2)))")
class Track
{
public:
    Track() { fix(0.0, 0.0, 0.0); }

    // `count` stretches of `steps` each, rising `rise` metres and lasting `seconds` each.
    Track &walk(int count, double rise, double seconds, double steps = 1.0)
    {
        for (int k = 0; k < count; ++k)
            fix(steps, rise, seconds);
        return *this;
    }
    // One fix `steps` on, `east` degrees off the meridian, `seconds` after the last.
    Track &fix(double steps, double rise, double seconds, double east = 0.0)
    {
        m_steps += steps;
        m_elevation += rise;
        m_milliseconds += std::llround(seconds * 1000.0);
        const QDateTime when = QDateTime(QDate(2024, 6, 1), QTime(7, 0), Qt::UTC).addMSecs(m_milliseconds);
        m_points += gpxsamples::point("trkpt", 42.8 + m_steps * 0.000899, 0.1 + east,
                                      "<ele>" + gpxsamples::fixed(m_elevation, 2) + "</ele><time>" +
                                          when.toString(Qt::ISODateWithMs).toLatin1() + "</time>");
        return *this;
    }
    QByteArray gpx() const { return gpxsamples::gpx11("<trk><trkseg>\n" + m_points + "</trkseg></trk>\n"); }

private:
    double m_steps = 0.0;
    double m_elevation = 1000.0;
    qint64 m_milliseconds = 0;
    QByteArray m_points;
};

std::array<std::optional<double>, 3> classes(const QList<double> &kmh) // 0: none
{
    std::array<std::optional<double>, 3> speeds;
    for (int c = 0; c < 3; ++c) {
        if (kmh[c] > 0)
            speeds[c] = kmh[c];
    }
    return speeds;
}

} // namespace

class TestWalkSpeeds : public QObject
{
    Q_OBJECT

private slots:
    void knownSpeedsWithStops_data()
    {
        QTest::addColumn<double>("interval");
        QTest::addColumn<double>("noise");
        QTest::newRow("a fix every 5 s") << 5.0 << 0.0;
        QTest::newRow("every second, ±3 m of noise") << 1.0 << 3.0;
        QTest::newRow("every 20 s, ±3 m of noise") << 20.0 << 3.0;
    }
    void knownSpeedsWithStops()
    {
        QFETCH(double, interval);
        QFETCH(double, noise);
        gpxsamples::Recording r(interval, noise);
        r.walk(1500, 2, 4.8);
        // Counted as walking time, these 300 s would spoil V1: its 2500 m at 4.8 km/h take 1875 s,
        // and 2500 m in 2175 s is about 4.1 km/h, well outside the tolerance below.
        r.stand(300); // a break
        r.walk(1200, 7, 3.6);
        // 15 m at 0.3 km/h last 180 s. Kept in, they would bring V2 from 3.6 down to about 3.3
        // km/h (2115 m in 2280 s).
        r.walk(15, 7, 0.3); // queueing at a stile: slower than 0.5 km/h
        r.walk(800, 15, 2.4);
        r.walk(700, -13, 2.4); // over a summit, steep on both sides
        // At 1.8 km/h this stretch passes the slow-speed limit, so the length of the gap has to
        // exclude it. Counted, it would give V2 2400 m in 2700 s, or 3.2 km/h.
        r.move(300, -5, 600);  // 10 min without a fix: 1.8 km/h, but a gap
        r.walk(900, -5, 3.6);
        r.walk(1000, -1, 4.8);
        const std::optional<WalkSpeeds> speeds = speedsOf(r.gpx());
        QVERIFY(speeds);
        const double expected[] = {4.8, 3.6, 2.4};
        for (int c = 0; c < 3; ++c) {
            QVERIFY2(speeds->kmh[c], qPrintable(u"V%1"_s.arg(c + 1)));
            // The tiny extra term lets a speed that is off by exactly one tenth pass, such as 4.7
            // for 4.8, whatever the rounding of the binary fractions.
            QVERIFY2(std::fabs(*speeds->kmh[c] - expected[c]) <= 0.1 + 1e-9,
                     qPrintable(u"V%1 = %2"_s.arg(c + 1).arg(*speeds->kmh[c])));
        }
    }

    void shortClassGivesNoSpeed()
    {
        gpxsamples::Recording r(5.0, 0.0);
        r.walk(2000, 1, 5.2);
        r.walk(250, 16, 2.0); // under 300 m
        r.walk(1000, 0, 5.2);
        const std::optional<WalkSpeeds> speeds = speedsOf(r.gpx());
        QVERIFY(speeds);
        // Compared without the tolerance used above: both gentle stretches run at 5.2 km/h without
        // noise. The classes that fail stay empty while the result as a whole still exists.
        QCOMPARE(speeds->kmh[0], std::optional(5.2));
        QCOMPARE(speeds->kmh[1], std::nullopt);
        QCOMPARE(speeds->kmh[2], std::nullopt);
    }

    // Small tracks on the meridian: each speed is the kept stretches' distance
    // over their time, the stretches being one step (99.8689 m) each.
    void glitchesAndBounds_data()
    {
        QTest::addColumn<QByteArray>("gpx");
        QTest::addColumn<QList<double>>("offered");     // V1 to V3, 0: none
        QTest::addColumn<QList<double>>("implausible"); // 0: none
        QTest::addColumn<bool>("allPlausible");
        // 4 steps in 300 s: 4.794 km/h; 4 at 6 % in 400 s: 3.595; 8 half steps at
        // 15 % in 600 s: 2.397 (a stretch over 120 s would be a stop).
        QTest::newRow("every class plausible")
            << Track().walk(4, 0, 75).walk(4, 6, 100).walk(8, 7.5, 75, 0.5).gpx()
            << QList<double>{4.8, 3.6, 2.4} << QList<double>{0, 0, 0} << true;
        // The drawing walks steep descents at V3 too: 8 steps in 600 + 400 s, 2.876 km/h.
        QTest::newRow("steep up and down, one V3")
            << Track().walk(8, 7.5, 75, 0.5).walk(4, -15, 100).gpx() << QList<double>{0, 0, 2.9}
            << QList<double>{0, 0, 0} << true;
        // 1 ms after the second fix, one 0.009° east (735 m off), then back:
        // left are 5 steps in 375 s, 4.794 km/h.
        QTest::newRow("a fix 1 ms after another, far off")
            << Track().walk(2, 0, 75).fix(0, 0, 0.001, 0.009).fix(1, 0, 74.999).walk(3, 0, 75).gpx()
            << QList<double>{4.8, 0, 0} << QList<double>{0, 0, 0} << true;
        // One step in 18 s is 19.97 km/h: left are 5 steps in 375 s (all 6 would give 5.49).
        QTest::newRow("a 20 km/h stretch") << Track().walk(2, 0, 75).walk(1, 0, 18).walk(3, 0, 75).gpx()
                                           << QList<double>{4.8, 0, 0} << QList<double>{0, 0, 0} << true;
        // 400 fixes 0.9 s apart at 6 %, a metre each (4 km/h): none counts.
        QTest::newRow("fixes under a second apart")
            << Track().walk(4, 0, 75).walk(400, 0.06, 0.9, 0.01).gpx() << QList<double>{4.8, 0, 0}
            << QList<double>{0, 0, 0} << true;
        // 150 % is no class: the drawing keeps the previous leg's speed there.
        // Counted, it would be V3 at 4.8 km/h.
        QTest::newRow("steeper than 100 %") << Track().walk(4, 0, 75).walk(4, 150, 75).gpx()
                                            << QList<double>{4.8, 0, 0} << QList<double>{0, 0, 0} << true;
        // 4 steps in 160 s: 8.988 km/h.
        QTest::newRow("V1 at 9 km/h") << Track().walk(4, 0, 40).walk(4, 6, 100).gpx()
                                      << QList<double>{0, 3.6, 0} << QList<double>{9.0, 0, 0} << false;
        // 4 steps in 180 s: 7.990 km/h, shown 8.0: the bound is plausible.
        QTest::newRow("V1 at 8 km/h")
            << Track().walk(4, 0, 45).gpx() << QList<double>{8.0, 0, 0} << QList<double>{0, 0, 0} << true;
    }
    void glitchesAndBounds()
    {
        QFETCH(QByteArray, gpx);
        QFETCH(QList<double>, offered);
        QFETCH(QList<double>, implausible);
        QFETCH(bool, allPlausible);
        const std::optional<WalkSpeeds> speeds = speedsOf(gpx);
        QVERIFY(speeds);
        QCOMPARE(speeds->kmh, classes(offered));
        QCOMPARE(speeds->implausible, classes(implausible));
        QCOMPARE(speeds->allPlausible(), allPlausible);
    }

    // The standard's rates on small tracks on the meridian, their fixes too far
    // apart to be smoothed: a half step (49.93 m) rising 7.5 m is 15 %. Flat is
    // V1's speed; the climbing and descending rates are the metres of the steep
    // stretches over their hours.
    void standardRates_data()
    {
        QTest::addColumn<QByteArray>("gpx");
        QTest::addColumn<double>("flat");    // km/h, 0: none
        QTest::addColumn<double>("ascent");  // m/h, 0: none
        QTest::addColumn<double>("descent"); // m/h, 0: none
        QTest::addColumn<double>("seconds"); // walked
        // 4 steps in 300 s: 4.794 km/h; 16 half steps up 7.5 m in 75 s: 120 m in
        // 1200 s, 360 m/h; 8 steps down 15 m in 100 s: 120 m in 800 s, 540 m/h.
        QTest::newRow("flat, up, down")
            << Track().walk(4, 0, 75).walk(16, 7.5, 75, 0.5).walk(8, -15, 100).gpx() << 4.8 << 360.0 << 540.0
            << 2300.0;
        // 12 half steps up 8 m: 96 m, under the 100 m a rate needs.
        QTest::newRow("96 m of climb")
            << Track().walk(4, 0, 75).walk(12, 8, 75, 0.5).gpx() << 4.8 << 0.0 << 0.0 << 1200.0;
        // 10 half steps up 10 m in 60 s: 100 m in 600 s, 600 m/h.
        QTest::newRow("100 m of climb")
            << Track().walk(4, 0, 75).walk(10, 10, 60, 0.5).gpx() << 4.8 << 600.0 << 0.0 << 900.0;
        // 120 m up in 270 s is 1600 m/h; 120 m down in 200 s, 2160 m/h: neither a walker's.
        QTest::newRow("too fast up and down")
            << Track().walk(4, 0, 75).walk(6, 20, 45, 0.5).walk(4, -30, 50).gpx() << 4.8 << 0.0 << 0.0
            << 770.0;
        // 20 steps up 6 m (6 %): 120 m, but V2's class, where the vertical time is not the larger.
        QTest::newRow("moderate climb")
            << Track().walk(4, 0, 75).walk(20, 6, 100).gpx() << 4.8 << 0.0 << 0.0 << 2300.0;
        // 4 steps in 160 s is 8.988 km/h: V1 implausible, and so is the flat speed.
        QTest::newRow("no plausible flat")
            << Track().walk(4, 0, 40).walk(4, 6, 100).gpx() << 0.0 << 0.0 << 0.0 << 560.0;
    }
    void standardRates()
    {
        QFETCH(QByteArray, gpx);
        QFETCH(double, flat);
        QFETCH(double, ascent);
        QFETCH(double, descent);
        QFETCH(double, seconds);
        const std::optional<WalkSpeeds> speeds = speedsOf(gpx);
        QVERIFY(speeds);
        const auto some = [](double value) { return value > 0 ? std::optional(value) : std::nullopt; };
        QCOMPARE(speeds->flatKmh, some(flat));
        QCOMPARE(speeds->ascentMetresPerHour, some(ascent));
        QCOMPARE(speeds->descentMetresPerHour, some(descent));
        QCOMPARE(speeds->walkingHours * 3600.0, seconds);
    }

    void nothingToLearn_data()
    {
        QTest::addColumn<QByteArray>("gpx");
        using gpxsamples::point;
        QTest::newRow("no times") << gpxsamples::gpx11(
            "<trk><trkseg>" + point("trkpt", 42.8, 0.1, "<ele>1000</ele>") +
            point("trkpt", 42.81, 0.1, "<ele>1010</ele>") + "</trkseg></trk>");
        QTest::newRow("one time") << gpxsamples::gpx11(
            "<trk><trkseg>" + point("trkpt", 42.8, 0.1, "<ele>1000</ele><time>2024-06-01T07:00:00Z</time>") +
            point("trkpt", 42.81, 0.1, "<ele>1010</ele>") + "</trkseg></trk>");
        QTest::newRow("no elevations") << gpxsamples::gpx11(
            "<trk><trkseg>" + point("trkpt", 42.8, 0.1, "<time>2024-06-01T07:00:00Z</time>") +
            point("trkpt", 42.803, 0.1, "<time>2024-06-01T07:04:00Z</time>") + "</trkseg></trk>");
        gpxsamples::Recording still(5.0, 0.0);
        still.stand(3600);
        QTest::newRow("standing only") << still.gpx();
        gpxsamples::Recording shortWalk(5.0, 0.0);
        shortWalk.walk(250, 2, 4.0);
        QTest::newRow("250 m in all") << shortWalk.gpx();
        // 4 steps of 99.87 m in 120 s: 11.98 km/h, a glitch for none but no walker's pace.
        QTest::newRow("only a run") << Track().walk(4, 0, 30).gpx();
    }
    void nothingToLearn()
    {
        QFETCH(QByteArray, gpx);
        QCOMPARE(speedsOf(gpx).has_value(), false);
    }

    void question_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QList<double>>("learned"); // 0: none
        QTest::addColumn<QString>("text");
        const QLocale french(QLocale::French, QLocale::France);
        QTest::newRow("French") << french << QList<double>{4.8, 3.6, 2.4}
                                << u"Cette trace est une marche enregistrée : utiliser ses vitesses ? "
                                   "V1 4,8 km/h, V2 3,6 km/h, V3 2,4 km/h"_s;
        QTest::newRow("full stop") << QLocale::c() << QList<double>{4.8, 3.6, 2.4}
                                   << u"Cette trace est une marche enregistrée : utiliser ses vitesses ? "
                                      "V1 4.8 km/h, V2 3.6 km/h, V3 2.4 km/h"_s;
        // Written as a box reads it back: a group separator would end the number
        // (French) or be taken for the decimal separator (German).
        QTest::newRow("thousands, French")
            << french << QList<double>{3599.7, 1234.5, 2.4}
            << u"Cette trace est une marche enregistrée : utiliser ses vitesses ? "
               "V1 3599,7 km/h, V2 1234,5 km/h, V3 2,4 km/h"_s;
        QTest::newRow("thousands, German")
            << QLocale(QLocale::German, QLocale::Germany) << QList<double>{3599.7, 1234.5, 2.4}
            << u"Cette trace est une marche enregistrée : utiliser ses vitesses ? "
               "V1 3599,7 km/h, V2 1234,5 km/h, V3 2,4 km/h"_s;
        // The boxes hold 5, 4 and 3: a class without a speed shows its box.
        QTest::newRow("no steep speed")
            << french << QList<double>{5.0, 3.9, 0}
            << u"Cette trace est une marche enregistrée : utiliser ses vitesses ? "
               "V1 5,0 km/h, V2 3,9 km/h, V3 3 km/h"_s;
    }
    void question()
    {
        QFETCH(QLocale, locale);
        QFETCH(QList<double>, learned);
        QFETCH(QString, text);
        WalkSpeeds speeds;
        for (int c = 0; c < 3; ++c) {
            if (learned[c] > 0)
                speeds.kmh[c] = learned[c];
        }
        QCOMPARE(walkSpeedsQuestion(speeds, {u"5"_s, u"4"_s, u" 3 "_s}, locale), text);
        if (speeds.kmh[1])
            QCOMPARE(speedText(*speeds.kmh[1], locale), text.section(u"V2 "_s, 1).section(u' ', 0, 0));
    }

    // A speed left out is named, so that « Non » as the default is understood.
    void questionNamesLeftOutSpeeds_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QList<double>>("implausible"); // 0: none
        QTest::addColumn<QString>("text");
        QTest::newRow("one, French") << QLocale(QLocale::French, QLocale::France) << QList<double>{9.0, 0, 0}
                                     << u"Cette trace est une marche enregistrée : utiliser ses vitesses ? "
                                        "V1 5 km/h, V2 3,6 km/h, V3 3 km/h. "
                                        "Vitesse mesurée non retenue, hors de 0,5 à 8 km/h : V1 9,0 km/h"_s;
        QTest::newRow("two, full stop")
            << QLocale::c() << QList<double>{11.9, 0, 0.4}
            << u"Cette trace est une marche enregistrée : utiliser ses vitesses ? "
               "V1 5 km/h, V2 3.6 km/h, V3 3 km/h. "
               "Vitesses mesurées non retenues, hors de 0.5 à 8 km/h : V1 11.9 km/h, V3 0.4 km/h"_s;
    }
    void questionNamesLeftOutSpeeds()
    {
        QFETCH(QLocale, locale);
        QFETCH(QList<double>, implausible);
        QFETCH(QString, text);
        WalkSpeeds speeds;
        speeds.kmh[1] = 3.6;
        speeds.implausible = classes(implausible);
        QCOMPARE(walkSpeedsQuestion(speeds, {u"5"_s, u"4"_s, u" 3 "_s}, locale), text);
    }
};

QTEST_GUILESS_MAIN(TestWalkSpeeds)
#include "tst_walkspeeds.moc"
