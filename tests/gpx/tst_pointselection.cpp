// SPDX-License-Identifier: GPL-3.0-or-later
// Running distances, elevations filled in and smoothed, waypoints near the
// track, and the choice of the points kept.
#include "gpx/PointSelection.h"
#include "route/Route.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <numbers>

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

// A walker's hours from point to point, written out from the rule: 5 km/h
// under a 4 % gradient, 4 km/h from 4 % to under 10 %, 3 km/h from 10 % to
// 100 %; steeper than that, the speed of the leg before.
double walkedHours(const QList<double> &distances, const QList<double> &altitudes, const QList<int> &points)
{
    double hours = 0;
    double kmPerHour = 3;
    for (qsizetype k = 1; k < points.size(); ++k) {
        const double along = distances[points[k]] - distances[points[k - 1]];
        const double rise = std::abs(altitudes[points[k]] - altitudes[points[k - 1]]);
        if (along <= 0)
            continue;
        const double percent = 100 * rise / along;
        if (percent < 3.9999999)
            kmPerHour = 5;
        else if (percent < 9.9999999)
            kmPerHour = 4;
        else if (percent <= 100)
            kmPerHour = 3;
        hours += along / 1000 / kmPerHour;
    }
    return hours;
}

QList<int> everyIndex(qsizetype n)
{
    QList<int> all;
    for (int i = 0; i < n; ++i)
        all.append(i);
    return all;
}

// A long walk, a point every 20 m: a hill of 250 m over its length, with
// ripples of `ripple` metres every `wavelength` metres.
struct RippledWalk
{
    QList<double> distances, altitudes;
    RippledWalk(double length, double ripple, double wavelength)
    {
        for (double d = 0; d <= length; d += 20) {
            distances.append(d);
            altitudes.append(1000 + 250 * std::sin(2 * std::numbers::pi * d / length) +
                             ripple * std::sin(2 * std::numbers::pi * d / wavelength));
        }
    }
};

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

    // Legs worked out by hand: 1 km at 3.99 % is 0.2 h, at 4 % 0.25 h, 500 m
    // at 10 % 0.5 / 3 h.
    void walkingTime_data()
    {
        QTest::addColumn<QList<double>>("distances");
        QTest::addColumn<QList<double>>("altitudes");
        QTest::addColumn<double>("hours");
        QTest::newRow("just under 4 %") << QList<double>{0, 1000} << QList<double>{1000, 1039.9} << 0.2;
        QTest::newRow("4 % up") << QList<double>{0, 1000} << QList<double>{1000, 1040} << 0.25;
        QTest::newRow("4 % down") << QList<double>{0, 1000} << QList<double>{1040, 1000} << 0.25;
        QTest::newRow("10 %") << QList<double>{0, 500} << QList<double>{1000, 1050} << 0.5 / 3;
        // 1 km at 4 %, then 10 m rising 20 m at the same 4 km/h: 0.25 + 0.0025.
        QTest::newRow("beyond 100 %, the leg before's speed")
            << QList<double>{0, 1000, 1010} << QList<double>{1000, 1040, 1060} << 0.2525;
        // 10 m at 200 % at 3 km/h, then 1 km flat.
        QTest::newRow("beyond 100 % first")
            << QList<double>{0, 10, 1010} << QList<double>{1000, 1020, 1020} << 0.01 / 3 + 0.2;
        QTest::newRow("a leg of no length")
            << QList<double>{0, 0, 1000} << QList<double>{1000, 1050, 1050} << 0.2;
    }
    void walkingTime()
    {
        QFETCH(QList<double>, distances);
        QFETCH(QList<double>, altitudes);
        QFETCH(double, hours);
        const double got = walkingHours(distances, altitudes, everyIndex(distances.size()));
        QVERIFY2(std::abs(got - hours) < 1e-9, qPrintable(QString::number(got, 'g', 12)));
    }

    void relief_data()
    {
        QTest::addColumn<QList<double>>("altitudes");
        QTest::addColumn<QList<int>>("points");
        // A 30 m summit (2), a 30 m low (4) between it and the climb to the
        // end; the 20 m bump (5) and the low after it (6) are too small.
        QTest::newRow("30 m in, 20 m out")
            << QList<double>{1000, 1015, 1030, 1015, 1000, 1020, 1000, 1020, 1040, 1060} << QList<int>{2, 4};
        QTest::newRow("exactly 25 m") << QList<double>{1000, 1025, 1000} << QList<int>{1};
        QTest::newRow("24.9 m") << QList<double>{1000, 1024.9, 1000} << QList<int>{};
        QTest::newRow("a flat top counts once, at its start")
            << QList<double>{1000, 1030, 1030, 1000} << QList<int>{1};
        // 1100 is 100 m above the start but only 20 m above the saddle before
        // the higher 1120.
        QTest::newRow("down to the higher ground, not to the end")
            << QList<double>{1000, 1100, 1080, 1120, 1000} << QList<int>{3};
        // The low of 100 m, then the summit and the low of 30 m, in order.
        QTest::newRow("most relief first")
            << QList<double>{1100, 1000, 1060, 1030, 1100} << QList<int>{1, 2, 3};
    }
    void relief()
    {
        QFETCH(QList<double>, altitudes);
        QFETCH(QList<int>, points);
        QCOMPARE(summitsAndLows(altitudes, MinimumRelief), points);
    }

    // A corner the smoothing has rounded (flat, then 8 % after a parabola from
    // 560 to 640 m, points every 20 m): its middle, at 600 m, is kept, and the
    // points 40 m either side, off the chords by 0.75 m, are fragments, not
    // places; no shape point comes nearer than 100 m to the points around it.
    void roundedCornerIsOnePoint()
    {
        QList<double> distances, altitudes;
        for (int i = 0; i <= 60; ++i) {
            const double d = 20.0 * i;
            distances << d;
            altitudes << (d <= 560   ? 1000.0
                          : d <= 640 ? 1000.0 + 0.08 * (d - 560) * (d - 560) / 160.0
                                     : 1003.2 + 0.08 * (d - 640));
        }
        const QList<int> kept = choosePoints(distances, altitudes, {}, PointSource::Recorded, 50);
        QVERIFY2(kept.contains(30), qPrintable(QString::number(kept.size())));
        for (qsizetype k = 1; k < kept.size(); ++k)
            QVERIFY2(distances[kept[k]] - distances[kept[k - 1]] >= 100.0,
                     qPrintable(
                         QStringLiteral("%1 m to %2 m").arg(distances[kept[k - 1]]).arg(distances[kept[k]])));
    }

    void choice_data()
    {
        QTest::addColumn<QList<double>>("distances");
        QTest::addColumn<QList<double>>("altitudes");
        QTest::addColumn<QList<int>>("named");
        QTest::addColumn<bool>("planned");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("kept");
        const QList<double> every100{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
        const QList<double> flat(11, 1000.0);
        // 1.2 km is room for four points.
        QTest::newRow("no more points than the length needs")
            << QList<double>{0, 400, 800, 1200} << QList<double>{1000, 1100, 1050, 1200} << QList<int>{}
            << false << 50 << QList<int>{0, 1, 2, 3};
        QTest::newRow("a waypoint's point beyond the spacing")
            << every100 << flat << QList<int>{4} << false << 50 << QList<int>{0, 4, 10};
        QTest::newRow("planned points all kept")
            << every100 << flat << QList<int>{} << true << 50 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // 500 m: room for the ends only; the lowest (998) and highest (1003) stay.
        QTest::newRow("the highest and the lowest")
            << every100.mid(0, 6) << QList<double>{1000, 998, 1000, 1000, 1003, 1000} << QList<int>{} << false
            << 50 << QList<int>{0, 1, 4, 5};
        // Three points: the summit goes before the point furthest off the
        // chord (6, 40 m off against its 16.7 m).
        QTest::newRow("the summit before the shape")
            << every100.mid(0, 10)
            << QList<double>{1000, 1015, 1030, 1015, 1000, 1020, 1000, 1020, 1040, 1060} << QList<int>{}
            << false << 3 << QList<int>{0, 2, 9};
        // 889 m, room for two: 0.2223 h over them against 0.2389 h over
        // every point; 5, then 3, then 2 furthest off the chords bring it to 0.2408 h.
        QTest::newRow("points added for the walking time")
            << QList<double>{0, 111, 333, 444, 555, 778, 889}
            << QList<double>{1000, 1020, 1020, 1050, 1040, 1030, 1060} << QList<int>{} << false << 50
            << QList<int>{0, 2, 3, 5, 6};
    }
    void choice()
    {
        QFETCH(QList<double>, distances);
        QFETCH(QList<double>, altitudes);
        QFETCH(QList<int>, named);
        QFETCH(bool, planned);
        QFETCH(int, limit);
        QFETCH(QList<int>, kept);
        QCOMPARE(choosePoints(distances, altitudes, named,
                              planned ? PointSource::Planned : PointSource::Recorded, limit),
                 kept);
    }

    // Gentle waves (4 m every kilometre, a point every 50 m) walked at 5 km/h
    // whatever is kept: one point per 300 m, more for waypoints, 50 at most.
    void spacing_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<QList<int>>("named");
        QTest::addColumn<int>("points");
        QTest::newRow("3 km") << 3000.0 << QList<int>{} << 10;
        QTest::newRow("3 km and five waypoints") << 3000.0 << QList<int>{7, 13, 29, 41, 55} << 15;
        QTest::newRow("6 km") << 6000.0 << QList<int>{} << 20;
        QTest::newRow("30 km") << 30000.0 << QList<int>{} << 50;
    }
    void spacing()
    {
        QFETCH(double, length);
        QFETCH(QList<int>, named);
        QFETCH(int, points);
        QList<double> distances, altitudes;
        for (double d = 0; d <= length; d += 50) {
            distances.append(d);
            altitudes.append(1000 + 4 * std::sin(2 * std::numbers::pi * d / 1000));
        }
        const QList<int> kept = choosePoints(distances, altitudes, named, PointSource::Recorded, 50);
        QCOMPARE(kept.size(), points);
        QCOMPARE(kept.first(), 0);
        QCOMPARE(kept.last(), int(distances.size() - 1));
        for (int index : named)
            QVERIFY2(kept.contains(index), qPrintable(QString::number(index)));
    }

    // 9 km with 8 m ripples every 170 m: one point per 300 m walks it 2.4 %
    // off; the shape points added bring it within 3 % of every point's time.
    void walkingTimeBound()
    {
        const RippledWalk walk(9000, 8, 170);
        const QList<int> kept =
            choosePoints(walk.distances, walk.altitudes, {}, PointSource::Recorded, route::MaxPoints);
        const double everyPoint =
            walkedHours(walk.distances, walk.altitudes, everyIndex(walk.distances.size()));
        const double chosen = walkedHours(walk.distances, walk.altitudes, kept);
        QVERIFY2(std::abs(chosen - everyPoint) <= 0.03 * everyPoint,
                 qPrintable(QString::number(chosen) + " h, " + QString::number(everyPoint) + " h"));
        QVERIFY2(kept.size() > 30 && kept.size() <= 50, qPrintable(QString::number(kept.size())));
    }

    // Ripples of 5 m every 100 m that no 50 points follow: the limit holds,
    // the time stays off.
    void limitOverTime()
    {
        const RippledWalk walk(9000, 5, 100);
        const QList<int> kept =
            choosePoints(walk.distances, walk.altitudes, {}, PointSource::Recorded, route::MaxPoints);
        QCOMPARE(kept.size(), 50);
        QCOMPARE(kept.last(), int(walk.distances.size() - 1));
        const double everyPoint =
            walkedHours(walk.distances, walk.altitudes, everyIndex(walk.distances.size()));
        QVERIFY(std::abs(walkedHours(walk.distances, walk.altitudes, kept) - everyPoint) > 0.03 * everyPoint);
    }
};

QTEST_GUILESS_MAIN(TestPointSelection)
#include "tst_pointselection.moc"
