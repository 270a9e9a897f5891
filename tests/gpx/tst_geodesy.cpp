// SPDX-License-Identifier: GPL-3.0-or-later
// Lengths on the WGS84 ellipsoid.
#include "gpx/Geodesy.h"

#include <QTest>

using namespace gpx;

class TestGeodesy : public QObject
{
    Q_OBJECT

private slots:
    void distances_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("tolerance");
        // Vincenty's own worked example (Flinders Peak to Buninyong), 54 972.271 m.
        QTest::newRow("Flinders Peak - Buninyong")
            << -(37 + 57 / 60.0 + 3.72030 / 3600) << (144 + 25 / 60.0 + 29.52440 / 3600)
            << -(37 + 39 / 60.0 + 10.15610 / 3600) << (143 + 55 / 60.0 + 35.38390 / 3600) << 54972.271
            << 0.001;
        // A quarter of the meridian, 10 001 965.729 m on WGS84.
        QTest::newRow("equator to pole") << 0.0 << 0.0 << 90.0 << 0.0 << 10001965.729 << 0.001;
        // Along the equator the ellipsoid is a circle of 6378.137 km: 1° is 111 319.491 m.
        QTest::newRow("one degree of equator") << 0.0 << 10.0 << 0.0 << 11.0 << 111319.491 << 0.001;
        QTest::newRow("same point") << 42.8 << 0.1 << 42.8 << 0.1 << 0.0 << 0.0;
        // Nearly opposite points, where the iteration does not settle: 19 936 288.579 m
        // (Karney's published value); the great circle is within half a percent.
        QTest::newRow("nearly antipodal")
            << 0.0 << 0.0 << 0.5 << 179.7 << 19936288.579 << 19936288.579 * 0.005;
    }

    void distances()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(double, metres);
        QFETCH(double, tolerance);
        const double d = ellipsoidDistance({lat1, lon1}, {lat2, lon2});
        QVERIFY2(std::abs(d - metres) <= tolerance, qPrintable(QString::number(d, 'f', 4)));
        QCOMPARE(ellipsoidDistance({lat2, lon2}, {lat1, lon1}), d);
    }

    // The flat measure used for "within 50 m": 40 m east at 43° N, 30 m north.
    void localDistance()
    {
        const double lat = 43.0;
        const double east = 40.0 / (111320 * std::cos(lat * M_PI / 180));
        const double north = 30.0 / 111132.0; // a degree of latitude at 43° N is 111.132 km
        const double d = gpx::localDistance({lat, 1.0}, {lat + north, 1.0 + east});
        QVERIFY2(std::abs(d - 50.0) < 0.5, qPrintable(QString::number(d)));
    }
};

QTEST_GUILESS_MAIN(TestGeodesy)
#include "tst_geodesy.moc"
