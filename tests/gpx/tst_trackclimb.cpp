// SPDX-License-Identifier: GPL-3.0-or-later
// The climb and the descent of a whole GPX track: the 5 m hysteresis on its
// own, and over a noisy recording whose true profile is known.
#include "gpx/TrackClimb.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace gpx;

namespace {

// Points northwards along a meridian, `spacing` degrees of latitude apart.
QList<GpxPoint> track(const QList<std::optional<double>> &elevations, double spacing)
{
    QList<GpxPoint> points;
    for (qsizetype i = 0; i < elevations.size(); ++i) {
        GpxPoint p;
        p.position = {42.8 + spacing * double(i), 0.1};
        p.elevation = elevations[i];
        points.append(p);
    }
    return points;
}

// About 111 m apart: further than the smoothing reaches, so elevations stay as given.
constexpr double planned = 0.001;

} // namespace

class TestTrackClimb : public QObject
{
    Q_OBJECT

private slots:
    void hysteresis_data()
    {
        QTest::addColumn<QList<double>>("elevations");
        QTest::addColumn<double>("climb");
        QTest::addColumn<double>("descent");
        QTest::newRow("none") << QList<double>{} << 0.0 << 0.0;
        QTest::newRow("one point") << QList<double>{500} << 0.0 << 0.0;
        QTest::newRow("jitter under 5 m") << QList<double>{100, 104, 100, 104.9, 100} << 0.0 << 0.0;
        QTest::newRow("exactly 5 m counts") << QList<double>{100, 105, 100} << 5.0 << 5.0;
        // The dip to 107 and the bump to 93 are not turns.
        QTest::newRow("small turns ignored") << QList<double>{100, 110, 107, 120, 90, 93, 80} << 20.0 << 40.0;
        // The rise starts at the lowest point before it.
        QTest::newRow("dip before the climb") << QList<double>{100, 97, 200} << 103.0 << 0.0;
        // The last 3 m down are not a fall.
        QTest::newRow("short tail") << QList<double>{100, 200, 197} << 100.0 << 0.0;
        // A 6 m bump is a turn: 50 down, 6 up, 16 down, 160 up.
        QTest::newRow("bump of 6 m") << QList<double>{300, 250, 256, 240, 400} << 166.0 << 66.0;
    }
    void hysteresis()
    {
        QFETCH(QList<double>, elevations);
        QFETCH(double, climb);
        QFETCH(double, descent);
        const TrackClimb sums = hysteresisClimb(elevations);
        QCOMPARE(sums.climb, climb);
        QCOMPARE(sums.descent, descent);
    }

    void plannedTrack_data()
    {
        QTest::addColumn<QList<std::optional<double>>>("elevations");
        QTest::addColumn<double>("climb");
        QTest::addColumn<double>("descent");
        QTest::newRow("a 4 m dip on the way up")
            << QList<std::optional<double>>{1000, 1250, 1246, 1300, 900} << 300.0 << 400.0;
        // The gap is filled along the distance: 1020 m half-way, no turn there.
        QTest::newRow("gap filled") << QList<std::optional<double>>{1000, std::nullopt, 1040, 1000} << 40.0
                                    << 40.0;
        QTest::newRow("ends filled") << QList<std::optional<double>>{std::nullopt, 1000, 1100, std::nullopt}
                                     << 100.0 << 0.0;
    }
    void plannedTrack()
    {
        QFETCH(QList<std::optional<double>>, elevations);
        QFETCH(double, climb);
        QFETCH(double, descent);
        const std::optional<TrackClimb> sums = trackClimb(track(elevations, planned));
        QVERIFY(sums);
        QCOMPARE(sums->climb, climb);
        QCOMPARE(sums->descent, descent);
    }

    void withoutElevations()
    {
        QCOMPARE(trackClimb(track({std::nullopt, std::nullopt}, planned)).has_value(), false);
        QCOMPARE(trackClimb({}).has_value(), false);
    }

    // 6000 fixes about 4.4 m apart over 27 km of smooth hills, each with up to
    // ±3 m of noise. The true climb and descent of the noiseless profile, summed
    // by Python over 200 samples a fix: 1838.7 m and 1835.0 m.
    void noisyRecording()
    {
        constexpr int fixes = 6000;
        auto profile = [](double i) {
            return 1200 + 250 * std::sin(2 * std::numbers::pi * i / 2000) +
                   40 * std::sin(2 * std::numbers::pi * i / 350 + 1);
        };
        quint32 seed = 12345;
        QList<std::optional<double>> elevations;
        for (int i = 0; i < fixes; ++i) {
            seed = seed * 1103515245u + 12345u;
            const double noise = -3.0 + 6.0 * double(seed >> 8) / double(1u << 24);
            elevations.append(profile(i) + noise);
        }
        const std::optional<TrackClimb> sums = trackClimb(track(elevations, 0.00004));
        QVERIFY(sums);
        QVERIFY2(std::fabs(sums->climb - 1838.7) <= 0.05 * 1838.7, qPrintable(QString::number(sums->climb)));
        QVERIFY2(std::fabs(sums->descent - 1835.0) <= 0.05 * 1835.0,
                 qPrintable(QString::number(sums->descent)));
    }
};

QTEST_GUILESS_MAIN(TestTrackClimb)
#include "tst_trackclimb.moc"
