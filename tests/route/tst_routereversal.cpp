// SPDX-License-Identifier: GPL-3.0-or-later
// The way back: points in the other order, each leg kept between its two
// points, the grid's texts carried as typed, climbs and descents swapped.
#include "route/RouteReversal.h"

#include <QtTest>

using namespace route;
using namespace Qt::StringLiterals;

using Rows = QList<GridRow>;
using Climbs = QList<ClimbDescent>;
Q_DECLARE_METATYPE(route::Route)
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Climbs)

namespace {

// "name|altitude|distance" a row, for a readable failure.
QStringList texts(const Rows &rows)
{
    QStringList lines;
    for (const GridRow &row : rows)
        lines << row.name + u'|' + row.altitude + u'|' + row.distance;
    return lines;
}

QStringList texts(const Climbs &climbs)
{
    QStringList lines;
    for (const ClimbDescent &leg : climbs)
        lines << QString::number(leg.climb) + u'/' + QString::number(leg.descent);
    return lines;
}

} // namespace

class TestRouteReversal : public QObject
{
    Q_OBJECT

private slots:
    void typedRoute_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<Route>("back");
        QTest::newRow("sample") << Route{{{u"M Parc "_s, 1470, 0},
                                          {u"Suyen"_s, 1600, 1.5},
                                          {u"Peyre"_s, 2295, 6.5},
                                          {u"Camplano"_s, 2140, 1},
                                          {u"Pas"_s, 2000, 5},
                                          {u"Sallent"_s, 1305, 6}}}
                                << Route{{{u"Sallent"_s, 1305, 0},
                                          {u"Pas"_s, 2000, 6},
                                          {u"Camplano"_s, 2140, 5},
                                          {u"Peyre"_s, 2295, 1},
                                          {u"Suyen"_s, 1600, 6.5},
                                          {u"M Parc "_s, 1470, 1.5}}};
        // The first point's own 2.5 km leads nowhere on the way back.
        QTest::newRow("typed first leg") << Route{{{u"A"_s, 100, 2.5}, {u"B"_s, 200, 1}, {u"C"_s, 150, 3}}}
                                         << Route{{{u"C"_s, 150, 0}, {u"B"_s, 200, 3}, {u"A"_s, 100, 1}}};
        QTest::newRow("two points") << Route{{{u"Haut"_s, 2010.4, 0}, {u"Bas"_s, 980.6, 0.125}}}
                                    << Route{{{u"Bas"_s, 980.6, 0}, {u"Haut"_s, 2010.4, 0.125}}};
        QTest::newRow("one point") << Route{{{u"Seul"_s, 700, 4}}} << Route{{{u"Seul"_s, 700, 0}}};
        QTest::newRow("no point") << Route{} << Route{};
    }
    void typedRoute()
    {
        QFETCH(Route, route);
        QFETCH(Route, back);
        QCOMPARE(reversed(route), back);
        // The walk back climbs what the walk there came down.
        const ClimbDescent there = climbAndDescent(route);
        const ClimbDescent backThere = climbAndDescent(reversed(route));
        QCOMPARE(backThere.climb, there.descent);
        QCOMPARE(backThere.descent, there.climb);
    }

    void gridTexts_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("back");
        // Legs in metres, a decimal comma and a cell that is no number: the
        // texts move as they are, none read or rounded.
        QTest::newRow("metres") << Rows{{u"Départ"_s, u"1470"_s, u"120"_s},
                                        {u"Col du Pourtalet"_s, u"1794,5"_s, u"2500"_s},
                                        {u"Lac"_s, u"?"_s, u"750,25"_s},
                                        {u""_s, u"1650"_s, u"1e3"_s}}
                                << QStringList{u"|1650|0"_s, u"Lac|?|1e3"_s,
                                               u"Col du Pourtalet|1794,5|750,25"_s, u"Départ|1470|2500"_s};
        QTest::newRow("km") << Rows{{u"M Parc "_s, u"1470"_s, u"0"_s}, {u"Suyen"_s, u"1600"_s, u"1.5"_s}}
                            << QStringList{u"Suyen|1600|0"_s, u"M Parc |1470|1.5"_s};
        QTest::newRow("empty") << Rows{} << QStringList{};
    }
    void gridTexts()
    {
        QFETCH(Rows, rows);
        QFETCH(QStringList, back);
        QCOMPARE(texts(reversed(rows)), back);
    }

    void legClimbs_data()
    {
        QTest::addColumn<Climbs>("legs");
        QTest::addColumn<QStringList>("back");
        QTest::newRow("track") << Climbs{{0, 0}, {12.5, 3}, {40, 7.25}, {1, 30}}
                               << QStringList{u"0/0"_s, u"30/1"_s, u"7.25/40"_s, u"3/12.5"_s};
        QTest::newRow("one point") << Climbs{{0, 0}} << QStringList{u"0/0"_s};
        QTest::newRow("none") << Climbs{} << QStringList{};
    }
    void legClimbs()
    {
        QFETCH(Climbs, legs);
        QFETCH(QStringList, back);
        QCOMPARE(texts(reversedLegClimbs(legs)), back);
    }

    void wholeClimbSwaps()
    {
        const ClimbDescent back = swapped({825, 990.5});
        QCOMPARE(back.climb, 990.5);
        QCOMPARE(back.descent, 825.0);
    }
};

QTEST_GUILESS_MAIN(TestRouteReversal)
#include "tst_routereversal.moc"
