// SPDX-License-Identifier: GPL-3.0-or-later
// A GPX file to the route of the grid: the choice of source, every track joined,
// wild fixes left out, the points kept, their names, altitudes and legs, what was
// read, and the French text for files that cannot be used.
#include "gpx/GpxImport.h"
#include "gpx/ReadingCaption.h"
#include "tests/gpx/GpxSamples.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace gpx;
using namespace gpxsamples;

namespace {

using route::RoutePoint;

// A leg in metres; the import gives whole ones.
qint64 legMetres(const RoutePoint &point)
{
    // Kilometres held in binary can fall just short of the whole metre: 1.005 * 1000 comes out
    // slightly under 1005, and cutting it would give 1004.
    return std::llround(point.legKm * 1000);
}

// Adds legs already rounded to whole metres, so the sum gathers no rounding error and can be
// compared with lengthMetres without a tolerance.
qint64 total(const ImportedRoute &imported)
{
    qint64 sum = 0;
    for (const RoutePoint &p : imported.route.points)
        sum += legMetres(p);
    return sum;
}

// Running distance in metres to the point named `name`, or -1.
qint64 distanceTo(const ImportedRoute &imported, const QString &name)
{
    // A leg leads from the point before into its own point, so it is added before the name is
    // compared. With a repeated name the first point wins.
    qint64 sum = 0;
    for (const RoutePoint &p : imported.route.points) {
        sum += legMetres(p);
        if (p.name == name)
            return sum;
    }
    // Legs are not negative here, so -1 cannot be taken for a distance; the test of the far
    // waypoint relies on it.
    return -1;
}

// Files in memory that say when they are read.
class MemoryStore : public core::FileStore
{
public:
    // Set apart from the real length of `bytes`, so a test can claim a huge file without building
    // one. A negative value means there is no file.
    qint64 claimedSize = -1;
    QByteArray bytes;
    // Counts the calls to read, failed ones included, and is not reset between imports.
    int reads = 0;

    // The path is ignored throughout: whatever name is asked for, the store answers for the same
    // single file.
    bool exists(const QString &) override { return claimedSize >= 0; }
    // The operations that would change a file do nothing and report failure.
    bool remove(const QString &) override { return false; }
    bool rename(const QString &, const QString &) override { return false; }
    bool copy(const QString &, const QString &) override { return false; }
    std::optional<qint64> size(const QString &) override
    {
        return claimedSize >= 0 ? std::optional<qint64>(claimedSize) : std::nullopt;
    }
    std::optional<QByteArray> read(const QString &) override
    {
        ++reads;
        return claimedSize >= 0 ? std::optional<QByteArray>(bytes) : std::nullopt;
    }
    bool write(const QString &, const QByteArray &) override { return false; }
    bool append(const QString &, const QByteArray &) override { return false; }
    bool truncate(const QString &, qint64) override { return false; }
};

} // namespace

class TestGpxImport : public QObject
{
    Q_OBJECT

private slots:
    void recordedHike()
    {
        const ImportResult result = importGpx(RecordedHike::file(), QStringLiteral("pic.gpx"));
        QVERIFY2(result.route, qPrintable(result.error));
        const ImportedRoute &imported = *result.route;
        const QList<RoutePoint> &points = imported.route.points;
        QCOMPARE(imported.name, QStringLiteral("Tour du Pic"));
        // One point per 300 m of its 7955.6 m (26), and the three waypoints in reach.
        QCOMPARE(points.size(), 29);
        QCOMPARE(points.first().legKm, 0.0);
        QCOMPARE(total(imported), imported.lengthMetres);
        for (const RoutePoint &p : points) {
            QCOMPARE(p.legKm * 1000, double(legMetres(p)));
            QCOMPARE(p.altitude, std::round(p.altitude));
        }
        // gpxpy 1.5 length_2d of the same fixes as one segment (the two segments
        // joined) gave 7955.6 m; it measures on a sphere of 6378.137 km, which at
        // 43° N differs from the ellipsoid by a few tenths of a percent.
        QVERIFY2(std::abs(imported.lengthMetres - 7955.6) < 7955.6 * 0.005,
                 qPrintable(QString::number(imported.lengthMetres)));

        // Waypoints within 50 m name the nearest fix; gpxpy length_2d up to that
        // fix gave 1829.1 m (Col), 3999.1 m (Refuge) and 6178.9 m (Pont).
        QVERIFY(std::abs(distanceTo(imported, QStringLiteral("Col")) - 1829.1) < 1829.1 * 0.005 + 5);
        QVERIFY(std::abs(distanceTo(imported, QStringLiteral("Refuge")) - 3999.1) < 3999.1 * 0.005 + 5);
        QVERIFY(std::abs(distanceTo(imported, QStringLiteral("Pont")) - 6178.9) < 6178.9 * 0.005 + 5);
        QCOMPARE(distanceTo(imported, QStringLiteral("Lointain")), -1);
        // Nothing else names the ends: the track's name does; the others stay empty.
        QCOMPARE(points.first().name, QStringLiteral("Tour du Pic"));
        QCOMPARE(points.last().name, QStringLiteral("Tour du Pic"));
        const auto named = std::count_if(points.begin(), points.end(),
                                         [](const RoutePoint &p) { return !p.name.isEmpty(); });
        QCOMPARE(named, 5);

        // The summit (2000 m) and the valley (1000 m) are kept, jitter of ±4 m
        // and a few metres of smoothing at most.
        const auto [low, high] =
            std::minmax_element(points.begin(), points.end(), [](const RoutePoint &a, const RoutePoint &b) {
                return a.altitude < b.altitude;
            });
        QVERIFY2(high->altitude >= 1995 && high->altitude <= 2005,
                 qPrintable(QString::number(high->altitude)));
        QVERIFY2(low->altitude >= 995 && low->altitude <= 1005, qPrintable(QString::number(low->altitude)));
        // Start and end at 1500 m on the formula.
        QVERIFY(std::abs(points.first().altitude - 1500) <= 5);
        QVERIFY(std::abs(points.last().altitude - 1500) <= 5);
    }

    // A planned route (GPX 1.0): every point kept with its name and elevation.
    void plannedRoute()
    {
        // The name directly under the root must not reach the route; the one inside <rte> is used
        // for the unnamed last point.
        const QByteArray body = "<name>Ignoré</name>\n<rte><name>Tour du Balaïtous</name>\n" +
                                point("rtept", 42.8900, -0.4290, "<ele>1027</ele><name>Gabas</name>") +
                                point("rtept", 42.8650, -0.4100, "<ele>1350.4</ele>") +
                                point("rtept", 42.8400, -0.3950, "<ele>1800</ele><name>Lac</name>") +
                                point("rtept", 42.8200, -0.3900, "<ele>2200</ele>") +
                                point("rtept", 42.8050, -0.4100, "<ele>1900</ele><name>Pombie</name>") +
                                point("rtept", 42.8250, -0.4400, "") +
                                point("rtept", 42.8600, -0.4500, "<ele>1200</ele>") + "</rte>\n";
        const ImportResult result = importGpx(gpx10(body), QStringLiteral("balaitous.gpx"));
        QVERIFY2(result.route, qPrintable(result.error));
        const QList<RoutePoint> &points = result.route->route.points;
        QStringList names;
        QList<double> altitudes;
        for (const RoutePoint &p : points) {
            names.append(p.name);
            altitudes.append(p.altitude);
        }
        // Gabas keeps its own name although it is an end. Only an end without a name takes the
        // route's, and unnamed points between stay empty.
        QCOMPARE(names, (QStringList{"Gabas", "", "Lac", "", "Pombie", "", "Tour du Balaïtous"}));
        // The missing elevation lies between 1900 and 1200 by distance (3310.6 m and 3980.8 m by gpxpy).
        QCOMPARE(altitudes.mid(0, 5), (QList<double>{1027, 1350, 1800, 2200, 1900}));
        // By distance the value is 1900 - 700 * 3310.6 / 7291.4, about 1582 m. A plain average of
        // the neighbours is 1550 m, which the lower bound shuts out.
        QVERIFY2(altitudes[5] > 1550 && altitudes[5] < 1600, qPrintable(QString::number(altitudes[5])));
        QCOMPARE(altitudes[6], 1200);
        // Legs by gpxpy.geo.distance (2D): 3185.3, 3040.2, 2263.5, 2335.6, 3310.6, 3980.8 m.
        const double expected[] = {0, 3185.3, 3040.2, 2263.5, 2335.6, 3310.6, 3980.8};
        // For the first point the expected leg and the tolerance are both 0, so it must be exactly
        // 0. The comparison of names above has already fixed the number of points at seven.
        for (int i = 0; i < 7; ++i)
            QVERIFY2(std::abs(points[i].legKm * 1000 - expected[i]) <= expected[i] * 0.005,
                     qPrintable(QString::number(i)));
    }

    void sourceChoice_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("names");
        // Where the chosen source starts, not the file's first point.
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // Meridian arcs of 0.01° by Simpson's rule over the WGS84 radius of
        // curvature (Python): 1110.87 m (R), 1110.85 m (T), 1110.89 m (A to B).
        QTest::addColumn<QString>("caption");
        const QByteArray a = point("wpt", 42.80, 0.10, "<ele>1000</ele><name>A</name>");
        const QByteArray b = point("wpt", 42.81, 0.10, "<ele>1100</ele><name>B</name>");
        const QByteArray rte = "<rte><name>R</name>" + point("rtept", 42.70, 0.1, "<ele>1</ele>") +
                               point("rtept", 42.71, 0.1, "<ele>2</ele>") + "</rte>";
        const QByteArray flatRte = "<rte><name>R</name>" + point("rtept", 42.70, 0.1, "") +
                                   point("rtept", 42.71, 0.1, "") + "</rte>";
        const QByteArray trk = "<trk><name>T</name><trkseg>" + point("trkpt", 42.60, 0.1, "<ele>5</ele>") +
                               "</trkseg><trkseg>" + point("trkpt", 42.61, 0.1, "<ele>6</ele>") +
                               "</trkseg></trk>";
        QTest::newRow("route before track and waypoints")
            << (a + b + trk + rte) << QStringList{"R", "R"} << 42.70 << 0.1 << "1 route, 1,1 km";
        QTest::newRow("track, its segments joined")
            << (a + b + trk) << QStringList{"T", "T"} << 42.60 << 0.1 << "1 trace, 1,1 km";
        QTest::newRow("route without elevations: the track")
            << (flatRte + trk) << QStringList{"T", "T"} << 42.60 << 0.1 << "1 trace, 1,1 km";
        QTest::newRow("waypoints in file order")
            << (b + a) << QStringList{"B", "A"} << 42.81 << 0.10 << "2 points de passage, 1,1 km";
    }

    void sourceChoice()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, names);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, caption);
        const ImportResult result = importGpx(gpx11(body), QStringLiteral("x.gpx"));
        QVERIFY2(result.route, qPrintable(result.error));
        QStringList got;
        for (const RoutePoint &p : result.route->route.points)
            got.append(p.name);
        QCOMPARE(got, names);
        QVERIFY(result.route->start == (route::StartPosition{latitude, longitude}));
        QCOMPARE(readingCaption(*result.route), caption);
    }

    // Every track and segment, in file order, one route: points north along a
    // meridian, each gap between tracks walked straight. Legs from the rounded
    // running total of meridian arcs (Simpson's rule over the WGS84 radius of
    // curvature, Python): 0.001° at 42.8° N is 111.089 m. Climb by hand, with
    // the points too far apart for any smoothing.
    void everyTrack_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<double>>("altitudes");
        QTest::addColumn<QList<qint64>>("legs");
        QTest::addColumn<double>("climb");
        QTest::addColumn<double>("descent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const auto trkpt = [](double latitude, int elevation) {
            return point("trkpt", latitude, 0.1, "<ele>" + QByteArray::number(elevation) + "</ele>");
        };
        const auto trk = [](const QByteArray &name, const QByteArray &segments) {
            return "<trk>" + (name.isEmpty() ? QByteArray() : "<name>" + name + "</name>") + segments +
                   "</trk>\n";
        };
        const auto seg = [](const QByteArray &points) { return "<trkseg>" + points + "</trkseg>"; };
        // 888.71 m in all: 1000 up to 1050, down to 1030, up to 1060. Two points
        // for its length, then, for the walking time, the feet and top of the
        // climbs: 0.2389 h over every point, 0.2408 h over the five kept.
        QTest::newRow("three tracks")
            << (trk("", seg(trkpt(42.800, 1000) + trkpt(42.801, 1020))) +
                trk("Col", seg(trkpt(42.803, 1020) + trkpt(42.804, 1050) + trkpt(42.805, 1040))) +
                trk("Lac", seg(trkpt(42.807, 1030) + trkpt(42.808, 1060))))
            << QList<double>{1000, 1020, 1050, 1030, 1060} << QList<qint64>{0, 333, 111, 334, 111} << 80.0
            << 20.0 << "Col"
            << "3 traces jointes, 0,9 km";
        // 444.36 m; an empty track counts for nothing.
        QTest::newRow("two segments of one track")
            << (trk("Vide", QByteArray()) + trk("Crête", seg(trkpt(42.800, 1500) + trkpt(42.801, 1450)) +
                                                             seg(trkpt(42.802, 1440) + trkpt(42.804, 1480))))
            << QList<double>{1500, 1450, 1440, 1480} << QList<qint64>{0, 111, 111, 222} << 40.0 << 60.0
            << "Crête"
            << "1 trace, 0,4 km";
    }

    void everyTrack()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<double>, altitudes);
        QFETCH(QList<qint64>, legs);
        QFETCH(double, climb);
        QFETCH(double, descent);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const ImportResult result = importGpx(gpx11(body), QStringLiteral("x.gpx"));
        QVERIFY2(result.route, qPrintable(result.error));
        const ImportedRoute &imported = *result.route;
        QList<double> gotAltitudes;
        QList<qint64> gotLegs;
        for (const RoutePoint &p : imported.route.points) {
            gotAltitudes.append(p.altitude);
            gotLegs.append(legMetres(p));
        }
        QCOMPARE(gotAltitudes, altitudes);
        QCOMPARE(gotLegs, legs);
        QCOMPARE(imported.lengthMetres, total(imported));
        QVERIFY(imported.climb);
        QCOMPARE(imported.climb->climb, climb);
        QCOMPARE(imported.climb->descent, descent);
        double legsClimb = 0;
        for (const route::ClimbDescent &leg : imported.legClimbs)
            legsClimb += leg.climb;
        QCOMPARE(legsClimb, climb);
        QCOMPARE(imported.name, name);
        QCOMPARE(imported.route.points.first().name, name);
        QCOMPARE(imported.route.points.last().name, name);
        QCOMPARE(readingCaption(imported), caption);
    }

    // A wild fix is out before anything is counted: the start, the length and
    // the climb are those of the track without it. Lengths as in everyTrack
    // (0.0003° is 33.327 m, beyond the smoothing's reach).
    void wildFixes_data()
    {
        QTest::addColumn<QByteArray>("points");
        QTest::addColumn<double>("start");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<double>("climb");
        // 46 m, then 488 m rising 27.6 m a fix to 1040 m: 552 m of climb over 20 legs, 666.53 m.
        QByteArray climbing = point("trkpt", 42.8, 0.1, "<ele>46</ele>");
        for (int i = 1; i <= 21; ++i)
            climbing +=
                point("trkpt", 42.8 + 0.0003 * i, 0.1, "<ele>" + fixed(488 + 27.6 * (i - 1), 1) + "</ele>");
        QTest::newRow("first fix 440 m below") << climbing << 488.0 << qint64(667) << 552.0;
        // The fourth fix 3.3 km east of the meridian: 555.44 m without it, 1000 m up to 1050 m.
        QByteArray straight;
        for (int i = 0; i < 6; ++i)
            straight += point("trkpt", 42.8 + 0.001 * i, i == 3 ? 0.14 : 0.1,
                              "<ele>" + QByteArray::number(1000 + 10 * i) + "</ele>");
        QTest::newRow("middle fix 3 km off") << straight << 1000.0 << qint64(555) << 50.0;
    }

    void wildFixes()
    {
        QFETCH(QByteArray, points);
        QFETCH(double, start);
        QFETCH(qint64, length);
        QFETCH(double, climb);
        const ImportResult result =
            importGpx(gpx11("<trk><trkseg>" + points + "</trkseg></trk>"), QStringLiteral("x.gpx"));
        QVERIFY2(result.route, qPrintable(result.error));
        const ImportedRoute &imported = *result.route;
        QCOMPARE(imported.wildPointsDropped, 1);
        QCOMPARE(imported.route.points.first().altitude, start);
        QCOMPARE(imported.lengthMetres, length);
        QVERIFY(imported.climb);
        QCOMPARE(imported.climb->climb, climb);
        QCOMPARE(imported.climb->descent, 0.0);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray two =
            point("trkpt", 42.80, 0.10, "<ele>1000</ele>") + point("trkpt", 42.81, 0.10, "<ele>1100</ele>");
        const QByteArray whole = gpx11("<trk><trkseg>" + two + "</trkseg></trk>");
        const QString prefix = QStringLiteral("Le fichier trace.gpx ");
        QTest::newRow("empty") << QByteArray() << prefix + "est vide : impossible de tracer le profil.";
        // A text of blanks alone counts as empty and not as bad XML.
        QTest::newRow("blanks") << QByteArray(" \n\t ")
                                << prefix + "est vide : impossible de tracer le profil.";
        QTest::newRow("plain text")
            << QByteArray("lat;lon;ele\n42.8;0.1;1000\n")
            << prefix + "n'est pas un fichier GPX : son contenu n'est pas du XML (ligne 1).";
        // The length is given because the bytes contain zeros; without it the array would end at
        // the first one, after 8 bytes.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)
                                << prefix +
                                       "n'est pas un fichier GPX : son contenu n'est pas du XML (ligne 1).";
        QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?><kml><Placemark/></kml>")
                                   << prefix + "n'est pas un fichier GPX : impossible de tracer le profil.";
        // With no root element the file is said not to be GPX, although the text also ends too
        // early.
        QTest::newRow("declaration only")
            << QByteArray("<?xml version=\"1.0\"?>\n")
            << prefix + "n'est pas un fichier GPX : impossible de tracer le profil.";
        QTest::newRow("truncated")
            << whole.left(whole.size() - 30)
            << prefix + "est incomplet, il s'arrête à la ligne 4 : impossible de tracer le profil.";
        QTest::newRow("damaged")
            << gpx11("<trk><trkseg>" + two + "</trk></trkseg>")
            << prefix + "est endommagé (erreur à la ligne 5) : impossible de tracer le profil.";
        QTest::newRow("junk after the end")
            << whole + "<gpx/>"
            << prefix + "est endommagé (erreur à la ligne 6) : impossible de tracer le profil.";
        QTest::newRow("65 attributes on a point")
            << gpx11("<trk><trkseg>" + two.left(two.indexOf('>')) + QByteArray(" a=\"1\"").repeated(63) +
                     two.mid(two.indexOf('>')) + "</trkseg></trk>")
            << prefix + "est endommagé (erreur à la ligne 3) : impossible de tracer le profil.";
        // The name would unfold to four times ten letters. The file has no points either, so the
        // expected text also shows that the declarations are reported first.
        QTest::newRow("entity declarations")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                          "\"&a;&a;&a;&a;\">]>\n"
                          "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><name>&b;</name></gpx>")
            << prefix + "déclare des entités XML, ce que ne fait pas un fichier GPX : il n'est pas lu.";
        // Two good places, so the lack of elevations is reported and not the number of points.
        QTest::newRow("no elevations")
            << gpx11("<trk><trkseg>" + point("trkpt", 42.80, 0.10, "") + point("trkpt", 42.81, 0.10, "") +
                     "</trkseg></trk>")
            << prefix + "ne contient pas d'altitudes : impossible de tracer le profil.";
        QTest::newRow("one point")
            << gpx11("<trk><trkseg>" + point("trkpt", 42.80, 0.10, "<ele>3</ele>") + "</trkseg></trk>")
            << prefix + "contient moins de deux points utilisables : impossible de tracer le profil.";
        QTest::newRow("no point")
            << gpx11("<metadata><name>Vide</name></metadata>")
            << prefix + "contient moins de deux points utilisables : impossible de tracer le profil.";
        // The first four points are dropped one by one: latitude past 90, not a number, no
        // latitude, and values that are not finite. The single good one left is too few.
        QTest::newRow("places out of range or missing")
            << gpx11(
                   "<trk><trkseg><trkpt lat=\"91\" lon=\"0\"><ele>1</ele></trkpt><trkpt lat=\"x\" lon=\"0\"/>"
                   "<trkpt lon=\"1\"/><trkpt lat=\"nan\" lon=\"inf\"/>" +
                   point("trkpt", 42.80, 0.10, "<ele>3</ele>") + "</trkseg></trk>")
            << prefix + "contient moins de deux points utilisables : impossible de tracer le profil.";
        // The points themselves are in the GPX namespace, but the track and segment around them
        // are not, so they must not be picked up by their own tag alone.
        QTest::newRow("GPX of another namespace's points")
            << QByteArray(
                   "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" xmlns:x=\"urn:x\"><x:trk><x:trkseg>") +
                   two + "</x:trkseg></x:trk></gpx>"
            << prefix + "contient moins de deux points utilisables : impossible de tracer le profil.";
    }

    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const ImportResult result = importGpx(bytes, QStringLiteral("trace.gpx"));
        QVERIFY(!result.route);
        QCOMPARE(result.error, message);
    }

    // An elevation out of range is filled in along the distance from its
    // neighbours, as a missing one: 111 m of climb each way, 1000 m to 1200 m.
    void outOfRangeElevations_data()
    {
        QTest::addColumn<QByteArray>("elevation");
        QTest::newRow("3e9") << QByteArray("3e9");
        // This is still a finite double, so a test for infinity alone would let it through to the
        // altitudes.
        QTest::newRow("1e308") << QByteArray("1e308");
        QTest::newRow("-1e308") << QByteArray("-1e308");
        QTest::newRow("below the Dead Sea") << QByteArray("-600");
    }
    void outOfRangeElevations()
    {
        QFETCH(QByteArray, elevation);
        // The middle point lies 0.001° from each neighbour, so filling in by distance gives 1000 +
        // 200 / 2 = 1100 m.
        const QByteArray file = gpx11("<rte>" + point("rtept", 42.800, 0.1, "<ele>1000</ele>") +
                                      point("rtept", 42.801, 0.1, "<ele>" + elevation + "</ele>") +
                                      point("rtept", 42.802, 0.1, "<ele>1200</ele>") + "</rte>");
        const ImportResult result = importGpx(file, QStringLiteral("x.gpx"));
        QVERIFY2(result.route, qPrintable(result.error));
        QList<double> altitudes;
        for (const RoutePoint &p : result.route->route.points)
            altitudes.append(p.altitude);
        QCOMPARE(altitudes, (QList<double>{1000, 1100, 1200}));
    }

    // A file over 50 MB is refused unread; a missing one is said so.
    void fileSize()
    {
        MemoryStore store;
        store.bytes = RecordedHike::file();
        // The bytes are those of a good hike, so only the claimed size can cause the refusal.
        store.claimedSize = MaxFileBytes + 1;
        // The path has folders, but the message expected below quotes the file's name alone.
        ImportResult result = readGpxFile(store, QStringLiteral("/tmp/randos/enorme.gpx"));
        QVERIFY(!result.route);
        QCOMPARE(result.error,
                 QStringLiteral("Le fichier enorme.gpx est trop gros (plus de 50 Mo) pour une trace GPX : "
                                "il n'est pas lu."));
        // The refusal has to come from the size alone, before the contents are loaded into memory.
        QCOMPARE(store.reads, 0);

        // The limit itself is allowed: exactly MaxFileBytes is read, one byte more is not.
        store.claimedSize = MaxFileBytes;
        result = readGpxFile(store, QStringLiteral("/tmp/randos/pic.gpx"));
        QVERIFY2(result.route, qPrintable(result.error));
        // The count still includes the refused file, so 1 means a single read for this import and
        // none before.
        QCOMPARE(store.reads, 1);

        // Both size and read now give nothing, as for a file that is not there.
        store.claimedSize = -1;
        result = readGpxFile(store, QStringLiteral("absent.gpx"));
        QCOMPARE(result.error,
                 QStringLiteral(
                     "Le fichier absent.gpx est introuvable ou illisible : impossible de tracer le profil."));
    }
};

QTEST_GUILESS_MAIN(TestGpxImport)
#include "tst_gpximport.moc"
