// SPDX-License-Identifier: GPL-3.0-or-later
// Running distances, elevations filled in and smoothed, waypoints near the
// track, and the choice of the points kept.
#include "gpx/PointSelection.h"

#include <QRandomGenerator>
#include <QTest>

using namespace gpx;

namespace {

// Every waypoint against every track point, as the matching was first
// written: the reference the quicker matching must agree with.
QList<WaypointMatch> allAgainstAll(const QList<Position> &track, const QList<Position> &waypoints)
{
    QList<WaypointMatch> matches;
    for (qsizetype w = 0; w < waypoints.size(); ++w) {
        WaypointMatch best{-1, int(w), WaypointReach};
        for (qsizetype i = 0; i < track.size(); ++i) {
            if (std::fabs(track[i].latitude - waypoints[w].latitude) > 0.0005)
                continue;
            const double d = localDistance(track[i], waypoints[w]);
            if (d < best.distance || (best.point < 0 && d == best.distance)) {
                best.point = int(i);
                best.distance = d;
            }
        }
        if (best.point >= 0)
            matches.append(best);
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](const WaypointMatch &a, const WaypointMatch &b) { return a.distance < b.distance; });
    return matches;
}

} // namespace

class TestPointSelection : public QObject
{
    Q_OBJECT

private slots:
    void cumulative()
    {
        // Along the equator, 0.001° is 111.319 m.
        const QList<double> d = cumulativeDistances({{0, 0}, {0, 0.001}, {0, 0.001}, {0, 0.003}});
        QCOMPARE(d.size(), 4);
        QCOMPARE(d[0], 0.0);
        QVERIFY(std::abs(d[1] - 111.319) < 0.001);
        QCOMPARE(d[2], d[1]);
        QVERIFY(std::abs(d[3] - 333.958) < 0.001);
    }

    void filled()
    {
        const QList<double> d{0, 10, 20, 40, 50};
        const QList<double> e = filledElevations(d, {std::nullopt, 100.0, std::nullopt, 190.0, std::nullopt});
        QCOMPARE(e, (QList<double>{100, 100, 130, 190, 190}));
    }

    // Fixes 2 m apart jittering by ±5 m around a steady 10 % climb lose the
    // jitter; points 100 m apart are left as they are.
    void smoothing()
    {
        QList<double> d, e;
        for (int i = 0; i <= 200; ++i) {
            d.append(2.0 * i);
            e.append(1000 + 0.2 * i + (i % 2 ? 5 : -5));
        }
        const QList<double> s = smoothedElevations(d, e);
        for (int i = 20; i <= 180; ++i)
            QVERIFY2(std::abs(s[i] - (1000 + 0.2 * i)) < 0.5, qPrintable(QString::number(i)));

        const QList<double> sparse{0, 100, 200, 300};
        const QList<double> planned{1000, 1500, 1200, 1800};
        QCOMPARE(smoothedElevations(sparse, planned), planned);
    }

    void waypoints()
    {
        // A track due east along 43° N, a fix every 0.0001° (8.14 m).
        QList<Position> track;
        for (int i = 0; i < 100; ++i)
            track.append({43.0, 1.0 + 0.0001 * i});
        const double metre = 1 / 111132.0; // of latitude at 43° N
        const QList<WaypointMatch> matches = nearbyWaypoints(
            track, {{43.0 + 45 * metre, 1.0030}, {43.0 + 60 * metre, 1.0050}, {43.0 - 10 * metre, 1.00701}});
        QCOMPARE(matches.size(), 2);
        QCOMPARE(matches[0].waypoint, 2); // nearest first
        QCOMPARE(matches[0].point, 70);
        QCOMPARE(matches[1].waypoint, 0);
        QCOMPARE(matches[1].point, 30);
        QVERIFY(std::abs(matches[1].distance - 45) < 0.5);
    }

    // Random tracks and waypoints scattered over a few hundred metres, so that
    // many are in reach of many: the same matches, in the same order, as all
    // against all. Fixes repeated on the spot give equal distances, where the
    // first point of the track must win; near a pole any longitude can be in
    // reach; across the date line the longitudes are far apart in the
    // flat-earth distance, and stay so.
    void waypointsAsAllAgainstAll_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("spread"); // degrees, around the place
        QTest::addColumn<int>("repeats");   // times each fix is recorded
        QTest::newRow("Pyrenees") << 42.8 << 0.1 << 0.004 << 1;
        QTest::newRow("fixes repeated") << 42.8 << 0.1 << 0.003 << 3;
        QTest::newRow("equator") << 0.0 << -78.5 << 0.004 << 1;
        QTest::newRow("band edges") << 0.0005 * 85601 << 6.0 << 0.002 << 2;
        QTest::newRow("near the north pole") << 89.998 << 0.0 << 0.002 << 1;
        QTest::newRow("at the south pole") << -90.0 << 0.0 << 0.001 << 1;
        QTest::newRow("across the date line") << -16.5 << 180.0 << 0.004 << 1;
    }
    void waypointsAsAllAgainstAll()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, spread);
        QFETCH(int, repeats);
        QRandomGenerator random(20011225);
        const auto place = [&] {
            const double lat = std::clamp(latitude + spread * (2 * random.generateDouble() - 1), -90.0, 90.0);
            const double lon = longitude + spread * (2 * random.generateDouble() - 1);
            return Position{lat, lon > 180 ? lon - 360 : lon};
        };
        QList<Position> track, waypoints;
        for (int i = 0; i < 1500; ++i) {
            const Position fix = place();
            for (int r = 0; r < repeats; ++r)
                track.append(fix);
        }
        for (int w = 0; w < 400; ++w)
            waypoints.append(place());
        const QList<WaypointMatch> expected = allAgainstAll(track, waypoints);
        const QList<WaypointMatch> matches = nearbyWaypoints(track, waypoints);
        QVERIFY(expected.size() > 20); // the data puts waypoints in reach
        QCOMPARE(matches.size(), expected.size());
        for (qsizetype k = 0; k < expected.size(); ++k) {
            QCOMPARE(matches[k].waypoint, expected[k].waypoint);
            QCOMPARE(matches[k].point, expected[k].point);
            QCOMPARE(matches[k].distance, expected[k].distance);
        }
    }

    void selection_data()
    {
        QTest::addColumn<QList<double>>("altitudes");
        QTest::addColumn<QList<int>>("required");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("kept");
        // Distances are the indices (1 m apart).
        QTest::newRow("few points all kept")
            << QList<double>{5, 5, 5} << QList<int>{} << 50 << QList<int>{0, 1, 2};
        QTest::newRow("a corner") << QList<double>{0, 1, 2, 3, 4, 3, 2, 1, 0} << QList<int>{} << 3
                                  << QList<int>{0, 4, 8};
        QTest::newRow("the larger bump first")
            << QList<double>{0, 0, 10, 0, 0, 0, 30, 0, 0} << QList<int>{} << 3 << QList<int>{0, 6, 8};
        QTest::newRow("the feet of the larger bump, then the smaller")
            << QList<double>{0, 0, 10, 0, 0, 0, 30, 0, 0} << QList<int>{} << 6
            << QList<int>{0, 2, 5, 6, 7, 8};
        QTest::newRow("required kept before shape")
            << QList<double>{0, 0, 10, 0, 0, 0, 30, 0, 0} << QList<int>{1, 7} << 4 << QList<int>{0, 1, 7, 8};
        QTest::newRow("required beyond the limit dropped in order")
            << QList<double>{0, 1, 2, 3, 4, 5} << QList<int>{3, 1, 2} << 4 << QList<int>{0, 1, 3, 5};
        QTest::newRow("a straight slope needs nothing more")
            << QList<double>{0, 1, 2, 3, 4, 5} << QList<int>{} << 4 << QList<int>{0, 5};
    }

    void selection()
    {
        QFETCH(QList<double>, altitudes);
        QFETCH(QList<int>, required);
        QFETCH(int, limit);
        QFETCH(QList<int>, kept);
        QList<double> distances;
        for (qsizetype i = 0; i < altitudes.size(); ++i)
            distances.append(double(i));
        QCOMPARE(selectPoints(distances, altitudes, required, limit), kept);
    }
};

QTEST_GUILESS_MAIN(TestPointSelection)
#include "tst_pointselection.moc"
