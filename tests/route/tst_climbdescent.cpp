// SPDX-License-Identifier: GPL-3.0-or-later
// The climb and the descent of a typed route and their summary line.
#include "route/ClimbDescent.h"

#include "tests/support/SampleRoute.h"

#include <QtTest>

using namespace route;
using namespace Qt::StringLiterals;

namespace {

// Makes a route from altitudes alone. The legs are 0 km for the first point and 1 km for the
// others, and the expected climbs depend on altitudes only.
Route routeOf(const QList<double> &altitudes)
{
    Route route;
    for (qsizetype i = 0; i < altitudes.size(); ++i)
        route.points.append({u"P%1"_s.arg(i + 1), altitudes[i], i == 0 ? 0.0 : 1.0});
    return route;
}

} // namespace

// Checks the line in two ways: from a route through climbAndDescent, then from metres given
// directly, where rounding can be tested without building a route.
class TestClimbDescent : public QObject
{
    Q_OBJECT

private slots:
    void typedRoute_data()
    {
        QTest::addColumn<QList<double>>("altitudes");
        QTest::addColumn<QString>("line");
        const auto &a = fixture::sampleAltitudes;
        // Rises 130 + 695, falls 155 + 140 + 695.
        QTest::newRow("sample") << QList<double>(a.begin(), a.end()) << u"D+ 825 m  D- 990 m"_s;
        QTest::newRow("no point") << QList<double>{} << u"D+ 0 m  D- 0 m"_s;
        QTest::newRow("one point") << QList<double>{1470} << u"D+ 0 m  D- 0 m"_s;
        QTest::newRow("flat") << QList<double>{900, 900, 900} << u"D+ 0 m  D- 0 m"_s;
        QTest::newRow("climbs only") << QList<double>{1000, 1200, 1500} << u"D+ 500 m  D- 0 m"_s;
        // Differences matter, not heights: from -10 to 5 is a climb of 15, from 5 to -20 a descent
        // of 25.
        QTest::newRow("below the sea") << QList<double>{-10, 5, -20} << u"D+ 15 m  D- 25 m"_s;
        // Four legs of 0.4 m: 0.8 m each way, rounded once at the end, not leg by leg.
        QTest::newRow("rounded once") << QList<double>{100, 100.4, 100, 100.4, 100} << u"D+ 1 m  D- 1 m"_s;
        // Exactly half a metre rounds up to 1.
        QTest::newRow("half a metre") << QList<double>{100, 100.5} << u"D+ 1 m  D- 0 m"_s;
        // Climbs 1500 + 1500 and falls 1600; the thousands are written without a separator.
        QTest::newRow("thousands") << QList<double>{500, 2000, 400, 1900} << u"D+ 3000 m  D- 1600 m"_s;
    }
    void typedRoute()
    {
        QFETCH(QList<double>, altitudes);
        QFETCH(QString, line);
        QCOMPARE(climbDescentLine(climbAndDescent(routeOf(altitudes))), line);
    }

    void givenMetres_data()
    {
        QTest::addColumn<double>("climb");
        QTest::addColumn<double>("descent");
        QTest::addColumn<QString>("line");
        QTest::newRow("rounded") << 1234.6 << 0.4 << u"D+ 1235 m  D- 0 m"_s;
        QTest::newRow("halves go up") << 12.5 << 7.5 << u"D+ 13 m  D- 8 m"_s;
        // A value that is not a number is shown as 0 and does not spoil the other one.
        QTest::newRow("not a number") << qQNaN() << 3.0 << u"D+ 0 m  D- 3 m"_s;
    }
    void givenMetres()
    {
        QFETCH(double, climb);
        QFETCH(double, descent);
        QFETCH(QString, line);
        // The same in both locales: no group separator in the thousands.
        for (const QLocale &locale : {QLocale(QLocale::French, QLocale::France), QLocale::c()}) {
            // This changes the default for the whole process. The C locale comes last in the list,
            // so it is the one left in place afterwards.
            QLocale::setDefault(locale);
            QCOMPARE(climbDescentLine(climb, descent), line);
        }
    }
};

QTEST_GUILESS_MAIN(TestClimbDescent)
#include "tst_climbdescent.moc"
