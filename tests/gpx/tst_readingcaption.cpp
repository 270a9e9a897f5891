// SPDX-License-Identifier: GPL-3.0-or-later
// What was read of a GPX file, in French whatever the process locale.
#include "gpx/ReadingCaption.h"

#include <QTest>

using namespace gpx;

class TestReadingCaption : public QObject
{
    Q_OBJECT

private slots:
    void caption_data()
    {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<int>("waypoints");
        QTest::addColumn<qint64>("metres");
        QTest::addColumn<QString>("caption");
        QTest::newRow("tracks joined") << 3 << 0 << qint64(52100) << "3 traces jointes, 52,1 km";
        // Half of 100 m goes up.
        QTest::newRow("one track") << 1 << 0 << qint64(10150) << "1 trace, 10,2 km";
        QTest::newRow("a route") << 0 << 0 << qint64(8449) << "1 route, 8,4 km";
        QTest::newRow("waypoints") << 0 << 12 << qint64(2960) << "12 points de passage, 3,0 km";
        // No thousands separator.
        QTest::newRow("a long way") << 2 << 0 << qint64(1234549) << "2 traces jointes, 1234,5 km";
    }

    void caption()
    {
        QFETCH(int, tracks);
        QFETCH(int, waypoints);
        QFETCH(qint64, metres);
        QFETCH(QString, caption);
        ImportedRoute route;
        route.trackCount = tracks;
        route.waypointCount = waypoints;
        route.lengthMetres = metres;
        QCOMPARE(readingCaption(route), caption);
    }
};

QTEST_GUILESS_MAIN(TestReadingCaption)
#include "tst_readingcaption.moc"
