// SPDX-License-Identifier: GPL-3.0-or-later
// The walking time of the hiking standard DIN 33466, per leg and over a route.
#include "route/WalkingStandard.h"

#include <QtTest>

#include <limits>
#include <optional>

using namespace route;

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(route::WalkingRates)

class TestWalkingStandard : public QObject
{
    Q_OBJECT

private slots:
    void leg_data()
    {
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("ascent");
        QTest::addColumn<double>("descent");
        QTest::addColumn<std::optional<double>>("hours");
        // h = 8 / 4 = 2, v = 0: 2 + 0 / 2 = 2.
        QTest::newRow("flat 8 km") << 8.0 << 0.0 << 0.0 << std::optional(2.0);
        // v = 600 / 300 = 2, h = 1 / 4 = 0.25: 2 + 0.125 = 2.125.
        QTest::newRow("climb 600 m over 1 km") << 1.0 << 600.0 << 0.0 << std::optional(2.125);
        // h = 4 / 4 = 1, v = 1000 / 500 = 2: 2 + 0.5 = 2.5.
        QTest::newRow("descent 1000 m over 4 km") << 4.0 << 0.0 << 1000.0 << std::optional(2.5);
        // h = 6 / 4 = 1.5, v = 450 / 300 + 250 / 500 = 2: 2 + 0.75 = 2.75.
        QTest::newRow("mixed") << 6.0 << 450.0 << 250.0 << std::optional(2.75);
        // h = 12 / 4 = 3, v = 300 / 300 + 500 / 500 = 2: 3 + 1 = 4.
        QTest::newRow("long, up and down") << 12.0 << 300.0 << 500.0 << std::optional(4.0);
        // h = 1, v = 1: 1 + 0.5 = 1.5.
        QTest::newRow("equal parts") << 4.0 << 300.0 << 0.0 << std::optional(1.5);
        // h = 0, v = 150 / 300 = 0.5: 0.5 + 0 = 0.5.
        QTest::newRow("no distance, a step up") << 0.0 << 150.0 << 0.0 << std::optional(0.5);
        QTest::newRow("zero leg") << 0.0 << 0.0 << 0.0 << std::optional(0.0);
        // Taken as sizes: h = 1, v = 1: 1.5, as "equal parts".
        QTest::newRow("signs ignored") << -4.0 << -300.0 << 0.0 << std::optional(1.5);
        // h = 0.5, v = 100 / 500 = 0.2: 0.5 + 0.1 = 0.6.
        QTest::newRow("descent smaller") << 2.0 << 0.0 << 100.0 << std::optional(0.6);
        QTest::newRow("distance not a number") << qQNaN() << 0.0 << 0.0 << std::optional<double>();
        QTest::newRow("infinite ascent") << 1.0 << qInf() << 0.0 << std::optional<double>();
        QTest::newRow("infinite descent") << 1.0 << 0.0 << -qInf() << std::optional<double>();
    }
    void leg()
    {
        QFETCH(double, km);
        QFETCH(double, ascent);
        QFETCH(double, descent);
        QFETCH(std::optional<double>, hours);
        const std::optional<double> got = standardHours(km, ascent, descent);
        QCOMPARE(got.has_value(), hours.has_value());
        if (hours)
            QCOMPARE(*got, *hours);
    }

    // A walker's own rates in place of the standard's.
    void legAtOwnRates_data()
    {
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("ascent");
        QTest::addColumn<double>("descent");
        QTest::addColumn<WalkingRates>("rates");
        QTest::addColumn<std::optional<double>>("hours");
        // h = 6 / 5 = 1.2, v = 0: 1.2.
        QTest::newRow("flat at 5 km/h")
            << 6.0 << 0.0 << 0.0 << WalkingRates{5, 300, 500} << std::optional(1.2);
        // h = 1 / 4 = 0.25, v = 600 / 400 = 1.5: 1.5 + 0.125 = 1.625.
        QTest::newRow("climb at 400 m/h")
            << 1.0 << 600.0 << 0.0 << WalkingRates{4, 400, 500} << std::optional(1.625);
        // h = 6 / 3 = 2, v = 450 / 450 + 250 / 250 = 2: 2 + 1 = 3.
        QTest::newRow("every rate") << 6.0 << 450.0 << 250.0 << WalkingRates{3, 450, 250}
                                    << std::optional(3.0);
        QTest::newRow("zero rate") << 1.0 << 100.0 << 0.0 << WalkingRates{4, 0, 500}
                                   << std::optional<double>();
        QTest::newRow("negative rate")
            << 1.0 << 0.0 << 0.0 << WalkingRates{-4, 300, 500} << std::optional<double>();
        QTest::newRow("rate not a number")
            << 1.0 << 0.0 << 0.0 << WalkingRates{4, 300, qQNaN()} << std::optional<double>();
    }
    void legAtOwnRates()
    {
        QFETCH(double, km);
        QFETCH(double, ascent);
        QFETCH(double, descent);
        QFETCH(WalkingRates, rates);
        QFETCH(std::optional<double>, hours);
        const std::optional<double> got = standardHours(km, ascent, descent, rates);
        QCOMPARE(got.has_value(), hours.has_value());
        if (hours)
            QCOMPARE(*got, *hours);
    }

    void source_data()
    {
        QTest::addColumn<int>("walks");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("text");
        // 14.3333 h = 860 min = 14 h 20.
        QTest::newRow("three walks") << 3 << 14.0 + 1.0 / 3.0
                                     << QString("d'après 3 marches, 14 h 20 de marche");
        // 1.9999 h = 119.994 min, to the nearest minute 120 = 2 h 00.
        QTest::newRow("one walk, rounded up") << 1 << 1.9999 << QString("d'après 1 marche, 2 h 00 de marche");
        QTest::newRow("under an hour") << 2 << 0.75 << QString("d'après 2 marches, 0 h 45 de marche");
    }
    void source()
    {
        QFETCH(int, walks);
        QFETCH(double, hours);
        QFETCH(QString, text);
        QCOMPARE(keptRatesSource(walks, hours), text);
    }

    void legsAddUpDifferentlyFromTheWhole()
    {
        // Legs: 4 km flat (h = 1, v = 0: 1), 1 km up 600 m (h = 0.25, v = 2: 2.125),
        // 2 km down 500 m (h = 0.5, v = 1: 1.25); their sum is 4.375 h.
        const double legs = standardHours(4, 0, 0).value() + standardHours(1, 600, 0).value() +
                            standardHours(2, 0, 500).value();
        QCOMPARE(legs, 4.375);
        // The whole once: 7 km, up 600 m, down 500 m: h = 1.75, v = 2 + 1 = 3: 3 + 0.875 = 3.875 h,
        // half an hour less, because the smaller part is halved over the whole instead of leg by leg.
        QCOMPARE(standardHours(7, 600, 500).value(), 3.875);
    }
};

QTEST_GUILESS_MAIN(TestWalkingStandard)
#include "tst_walkingstandard.moc"
