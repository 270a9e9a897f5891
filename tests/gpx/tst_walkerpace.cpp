// SPDX-License-Identifier: GPL-3.0-or-later
// The walker's own pace: walks kept one after the other, each figure weighted
// by the walks' walking time, kept as a text in the settings.
#include "gpx/WalkerPace.h"

#include <QTest>

using namespace gpx;
using namespace Qt::StringLiterals;

namespace {

WalkSpeeds walk(std::array<std::optional<double>, 3> kmh, std::optional<double> ascent,
                std::optional<double> descent, double hours)
{
    WalkSpeeds speeds;
    speeds.kmh = kmh;
    speeds.flatKmh = kmh[0];
    speeds.ascentMetresPerHour = ascent;
    speeds.descentMetresPerHour = descent;
    speeds.walkingHours = hours;
    return speeds;
}

// 2 h: V1 5.2, V2 4.0, no V3, up 400 m/h, no descent rate.
const WalkSpeeds shortWalk = walk({5.2, 4.0, std::nullopt}, 400.0, std::nullopt, 2.0);
// 6 h: V1 4.4, V2 3.2, V3 2.4, up 300 m/h, down 500 m/h.
const WalkSpeeds longWalk = walk({4.4, 3.2, 2.4}, 300.0, 500.0, 6.0);

std::array<std::optional<double>, WalkerPace::FigureCount> figures(const WalkerPace &pace)
{
    std::array<std::optional<double>, WalkerPace::FigureCount> all;
    for (int f = 0; f < WalkerPace::FigureCount; ++f)
        all[f] = pace.figure(WalkerPace::Figure(f));
    return all;
}

} // namespace

class TestWalkerPace : public QObject
{
    Q_OBJECT

private slots:
    // By hand: V1 (2 * 5.2 + 6 * 4.4) / 8 = 36.8 / 8 = 4.6; V2 (8 + 19.2) / 8 = 3.4;
    // V3 and the descent from the long walk alone; up (800 + 1800) / 8 = 325.
    void weightedByWalkingTime()
    {
        const std::array<std::optional<double>, WalkerPace::FigureCount> expected = {4.6, 3.4,   2.4,
                                                                                     4.6, 325.0, 500.0};
        const WalkerPace both = WalkerPace().withWalk(shortWalk).withWalk(longWalk);
        QCOMPARE(figures(both), expected);
        QCOMPARE(figures(WalkerPace().withWalk(longWalk).withWalk(shortWalk)), expected);
        QCOMPARE(both.walks(), 2);
        QCOMPARE(both.hours(), 8.0);
        QCOMPARE(both.keptRates(), std::optional(route::KeptRates{{4.6, 325, 500}, 2, 8}));
        // A walk without walking time changes nothing.
        QCOMPARE(figures(both.withWalk(walk({7.0, 7.0, 7.0}, 1000.0, 1000.0, 0.0))), expected);
    }

    // Rates never learned are the standard's in the sheet's; none learned, no kept rates.
    void keptRatesFallBackOnTheStandard()
    {
        const WalkerPace climbOnly =
            WalkerPace().withWalk(walk({std::nullopt, 3.5, std::nullopt}, 420.0, std::nullopt, 1.5));
        QCOMPARE(climbOnly.keptRates(), std::optional(route::KeptRates{{4, 420, 500}, 1, 1.5}));
        const WalkerPace speedsOnly = WalkerPace().withWalk(walk({std::nullopt, 3.5, 2.5}, {}, {}, 1.5));
        QCOMPARE(speedsOnly.keptRates(), std::nullopt);
        QCOMPARE(WalkerPace().keptRates(), std::nullopt);
    }

    void storedText()
    {
        const WalkerPace one = WalkerPace().withWalk(shortWalk);
        QCOMPARE(one.text(), u"1;1;2;5.2;2;4;2;0;0;5.2;2;400;2;0;0"_s);
        const WalkerPace both = one.withWalk(longWalk);
        const std::optional<WalkerPace> back = WalkerPace::fromText(both.text());
        QVERIFY(back);
        QCOMPARE(figures(*back), figures(both));
        QCOMPARE(back->walks(), 2);
        QCOMPARE(back->hours(), 8.0);
        // Read back, it goes on combining as before.
        const WalkSpeeds third = walk({4.0, 3.0, 2.0}, 350.0, 450.0, 2.0);
        QCOMPARE(figures(back->withWalk(third)), figures(both.withWalk(third)));
    }

    void damagedTextIgnored_data()
    {
        QTest::addColumn<QString>("text");
        const QString good = u"1;1;2;5.2;2;4;2;0;0;5.2;2;400;2;0;0"_s;
        QVERIFY(WalkerPace::fromText(good));
        QTest::newRow("empty") << QString();
        QTest::newRow("words") << u"rapide"_s;
        QTest::newRow("another form") << QString(good).replace(0, 1, u"2"_s);
        QTest::newRow("a field missing") << good.chopped(2);
        QTest::newRow("a field more") << good + u";0"_s;
        QTest::newRow("a comma for the full stop") << QString(good).replace(u"5.2"_s, u"5,2"_s);
        QTest::newRow("not a number") << QString(good).replace(u"400"_s, u"nan"_s);
        QTest::newRow("no walk") << QString(good).replace(0, 3, u"1;0"_s);
        QTest::newRow("half a walk") << QString(good).replace(0, 3, u"1;1.5"_s);
        QTest::newRow("no walking time") << QString(good).replace(u"1;1;2;"_s, u"1;1;0;"_s);
        QTest::newRow("a figure longer than the walks") << QString(good).replace(u"400;2"_s, u"400;3"_s);
        QTest::newRow("a negative weight") << QString(good).replace(u"400;2"_s, u"400;-2"_s);
        QTest::newRow("V1 at 50 km/h") << QString(good).replace(u"1;1;2;5.2"_s, u"1;1;2;50"_s);
        QTest::newRow("up at 5000 m/h") << QString(good).replace(u"400"_s, u"5000"_s);
    }
    void damagedTextIgnored()
    {
        QFETCH(QString, text);
        QVERIFY(!WalkerPace::fromText(text));
    }

    // The walk's own rates, then what keeping it gives; a speed none gave shows its box.
    void question()
    {
        const QLocale french(QLocale::French, QLocale::France);
        const WalkerPace kept = WalkerPace().withWalk(longWalk).withWalk(shortWalk);
        QCOMPARE(
            keepPaceQuestion(shortWalk, kept, {u"5"_s, u"4"_s, u"3"_s}, french),
            u"Allures DIN 33466 de cette marche : à plat 5,2 km/h, montée 400 m/h, descente 500 m/h "
            "(norme).\n« Garder ces allures » les garde comme les vôtres : V1 4,6 km/h, V2 3,4 km/h, "
            "V3 2,4 km/h, à plat 4,6 km/h, montée 325 m/h, descente 500 m/h, d'après 2 marches, 8 h 00 de "
            "marche."_s);
        QCOMPARE(keepPaceQuestion(shortWalk, WalkerPace().withWalk(shortWalk), {u"5"_s, u"4"_s, u" 3 "_s},
                                  QLocale::c()),
                 u"Allures DIN 33466 de cette marche : à plat 5.2 km/h, montée 400 m/h, descente 500 m/h "
                 "(norme).\n« Garder ces allures » les garde comme les vôtres : V1 5.2 km/h, V2 4.0 km/h, "
                 "V3 3 km/h, à plat 5.2 km/h, montée 400 m/h, descente 500 m/h (norme), d'après 1 marche, "
                 "2 h 00 de marche."_s);
    }
};

QTEST_GUILESS_MAIN(TestWalkerPace)
#include "tst_walkerpace.moc"
