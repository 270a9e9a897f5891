// SPDX-License-Identifier: GPL-3.0-or-later
// Wild fixes, one off in altitude or in place between two that agree, are left
// out; steep ground, switchbacks and the summits of planned routes stay.
#include "gpx/WildPoints.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace gpx;

namespace {

// A fix named by its index, `north` and `east` metres from a corner at 42.8° N
// (111 087 m to the degree of latitude, 81 500 m to the degree of longitude:
// near enough, every case below is far from the rule's limits), `seconds`
// after the start when not negative.
struct Fix
{
    double north = 0;
    double east = 0;
    double elevation = 0;
    double seconds = -1;
};

QList<GpxPoint> points(const QList<Fix> &fixes)
{
    QList<GpxPoint> list;
    for (const Fix &fix : fixes) {
        GpxPoint p;
        p.position = {42.8 + fix.north / 111087.0, 0.1 + fix.east / 81500.0};
        p.elevation = fix.elevation;
        p.name = QString::number(list.size());
        if (fix.seconds >= 0)
            p.time = QDateTime(QDate(2024, 6, 1), QTime(7, 0), Qt::UTC).addSecs(qint64(fix.seconds));
        list.append(p);
    }
    return list;
}

// `elevations` at fixes `step` metres apart going north, every `interval` seconds when positive.
QList<Fix> line(const QList<double> &elevations, double step, double interval = 0)
{
    QList<Fix> fixes;
    for (qsizetype i = 0; i < elevations.size(); ++i)
        fixes.append(Fix{step * double(i), 0, elevations[i], interval > 0 ? interval * double(i) : -1});
    return fixes;
}

} // namespace

class TestWildPoints : public QObject
{
    Q_OBJECT

private slots:
    // Each row's verdict by hand from the numbers of WildPoints.h.
    void rule_data()
    {
        QTest::addColumn<QList<Fix>>("fixes");
        QTest::addColumn<QStringList>("kept");

        // Fix 0 is 442 m below 488 and 444 m below 490, which differ by 2 m;
        // 2 m of ground allow 4 m. Fix 1 lies between 46 and 490: no jump.
        QTest::newRow("first fix below, untimed")
            << line({46, 488, 490, 491, 493, 494}, 2) << QStringList{"1", "2", "3", "4", "5"};
        // 148 m above both; 10 s allow 10 m, 10 m of ground 20 m.
        QTest::newRow("middle fix above, timed")
            << line({1000, 1001, 1150, 1002, 1003}, 10, 5) << QStringList{"0", "1", "3", "4"};
        // Against the two before it: 303 and 302 m below.
        QTest::newRow("last fix below")
            << line({1000, 1001, 1002, 1003, 700}, 10) << QStringList{"0", "1", "2", "3"};
        // 390 m above the nearer, but the neighbours differ by 110 m: 4 × 110 m
        // is more. Without them agreeing there is nothing to measure it by.
        QTest::newRow("neighbours 110 m apart")
            << line({1000, 1500, 1110, 1111}, 2) << QStringList{"0", "1", "2", "3"};
        // 90 m is under the 100 m floor.
        QTest::newRow("spike of 90 m")
            << line({1000, 1000, 1090, 1000, 1000}, 2) << QStringList{"0", "1", "2", "3", "4"};
        // 295 m up and down over 100 m of ground each way: 200 m allowed, but
        // the 40 minutes between the neighbours allow 2400 m.
        QTest::newRow("summit while the receiver was off")
            << QList<Fix>{{0, 0, 1000, 0}, {100, 0, 1295, 1200}, {200, 0, 1005, 2400}}
            << QStringList{"0", "1", "2"};
        QTest::newRow("the same without times")
            << QList<Fix>{{0, 0, 1000}, {100, 0, 1295}, {200, 0, 1005}} << QStringList{"0", "2"};
        // 900 m above both ends of a planned route, 600 m of ground away each (150 %).
        QTest::newRow("summit of a planned route")
            << QList<Fix>{{0, 0, 1000}, {600, 0, 1900}, {1200, 0, 1000}} << QStringList{"0", "1", "2"};
        // One way only: a jump between two fixes that the next one confirms.
        QTest::newRow("ladder: 60 m up in one metre")
            << line({1000, 1000, 1060, 1061, 1062}, 1) << QStringList{"0", "1", "2", "3", "4"};
        QTest::newRow("steep recorded climb, 100 %") << line({1000, 1005, 1010, 1015, 1020, 1025, 1030}, 5)
                                                     << QStringList{"0", "1", "2", "3", "4", "5", "6"};

        // 2 km east of neighbours 20 m apart; the median leg is 10 m (six of
        // eight legs), so 4 km out and back is far over 5 × 40 m.
        QList<Fix> eastward = line({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 10);
        eastward[4].east = 2000;
        QTest::newRow("middle fix 2 km east")
            << eastward << QStringList{"0", "1", "2", "3", "5", "6", "7", "8"};
        // 1 km west of fixes 5 m and 3 s apart: 6 s allow 90 m, 5 × 90 m < 2 km.
        QList<Fix> westward = line({1000, 1000, 1000, 1000, 1000, 1000}, 5, 3);
        westward[0].east = -1000;
        QTest::newRow("first fix 1 km west, timed") << westward << QStringList{"1", "2", "3", "4", "5"};
        // Hairpins of 200 m: each fix within the 300 m floor of its neighbours.
        QTest::newRow("recorded switchbacks")
            << QList<Fix>{{0, 0, 1000}, {20, 200, 1010}, {40, 0, 1020}, {60, 200, 1030}, {80, 0, 1040}}
            << QStringList{"0", "1", "2", "3", "4"};
        // Hairpins of 400 m, legs of 402 m: 800 m out and back is within 5 × 4 × 402 m.
        QTest::newRow("planned switchbacks")
            << QList<Fix>{{0, 0, 1000},     {40, 400, 1040}, {80, 0, 1080},
                          {120, 400, 1120}, {160, 0, 1160},  {200, 400, 1200}}
            << QStringList{"0", "1", "2", "3", "4", "5"};
        // To a summit 3 km off and back to the car park.
        QTest::newRow("out and back, three route points")
            << QList<Fix>{{0, 0, 1000}, {3000, 0, 1400}, {0, 0, 1000}} << QStringList{"0", "1", "2"};
        QTest::newRow("two fixes") << QList<Fix>{{0, 0, 46}, {2, 0, 488}} << QStringList{"0", "1"};
    }

    void rule()
    {
        QFETCH(QList<Fix>, fixes);
        QFETCH(QStringList, kept);
        const QList<GpxPoint> input = points(fixes);
        const WildPoints result = withoutWildPoints(input);
        QStringList names;
        for (const GpxPoint &p : result.kept)
            names.append(p.name);
        QCOMPARE(names, kept);
        QCOMPARE(result.dropped, int(input.size() - kept.size()));
    }
};

QTEST_GUILESS_MAIN(TestWildPoints)
#include "tst_wildpoints.moc"
