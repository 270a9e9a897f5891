// SPDX-License-Identifier: GPL-3.0-or-later
// The planned walk out as GPX 1.1: the route's points with their names,
// altitudes and times of day, the recorded track after it, and what our own
// reader makes of the file again.
#include "tests/gpx/GpxSamples.h"

#include "gpx/GpxImport.h"
#include "gpx/GpxParser.h"
#include "gpx/GpxWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;
using gpxsamples::fixed;
using gpxsamples::gpx11;
using gpxsamples::point;

namespace {

// A walk of one point a name, at 42.8° N, a little further east each time.
gpx::PlannedWalk walkOf(const QStringList &names, double firstArrival = 8.0)
{
    gpx::PlannedWalk walk;
    for (qsizetype i = 0; i < names.size(); ++i) {
        route::ItineraryPoint point;
        point.number = int(i + 1);
        point.name = names[i];
        point.altitude = 1000.0 + 100.0 * double(i);
        point.arrivalHours = firstArrival + double(i);
        walk.itinerary.points.append(point);
        walk.positions.append({42.8, 0.1 + 0.01 * double(i)});
    }
    return walk;
}

const QDateTime summerDay(QDate(2001, 7, 14), QTime(7, 0), QTimeZone(2 * 3600));

QString text(const gpx::GpxWriting &written)
{
    return QString::fromUtf8(written.bytes.value_or(QByteArray()));
}

gpx::ImportedRoute imported(const QByteArray &bytes)
{
    const gpx::ImportResult result = gpx::importGpx(bytes, u"essai.gpx"_s);
    if (!result.route)
        qFatal("not imported: %s", qPrintable(result.error));
    return *result.route;
}

// The grid's route as an itinerary, one hour a point from 8 h.
route::Itinerary itineraryOf(const route::Route &route)
{
    route::Itinerary itinerary;
    double distance = 0.0;
    for (qsizetype i = 0; i < route.points.size(); ++i) {
        const route::RoutePoint &p = route.points[i];
        distance += p.legKm;
        route::ItineraryPoint point;
        point.number = int(i + 1);
        point.name = p.name;
        point.altitude = p.altitude;
        point.legKm = p.legKm;
        point.distanceKm = distance;
        point.arrivalHours = 8.0 + double(i);
        itinerary.points.append(point);
    }
    return itinerary;
}

// 120 fixes a minute and some 60 m apart along the meridian 0.1° E, so that the
// straight lines between the points kept are the track's own length; the
// tenth has no elevation and the twentieth no time.
QByteArray straightTrack()
{
    QByteArray fixes;
    const QDateTime start(QDate(2001, 7, 14), QTime(6, 0), Qt::UTC);
    for (int i = 0; i < 120; ++i) {
        QByteArray inner;
        if (i != 10)
            inner += "<ele>" + fixed(1500.0 + 300.0 * std::sin(i / 20.0), 1) + "</ele>";
        if (i != 20)
            inner += "<time>" + start.addSecs(60 * i).toString(Qt::ISODate).toLatin1() + "</time>";
        fixes += point("trkpt", 42.80 + 0.00054 * i, 0.1, inner);
    }
    return gpx11("<trk><name>Crête &amp; lacs</name><trkseg>" + fixes + "</trkseg></trk>");
}

} // namespace

class TestGpxWriter : public QObject
{
    Q_OBJECT

private slots:
    // Numbers are written alike whatever the program's locale.
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The head the schema asks for, the route's name (or « Itinéraire »), and
    // each point's place, altitude, time and name in the schema's order.
    void writesTheRoute()
    {
        gpx::PlannedWalk walk = walkOf({u"Départ"_s, u"Col"_s});
        walk.positions = {{42.8123456, -0.00001}, {-33.5, 151.25}};
        walk.itinerary.points[1].altitude = 2134.5;
        const QString written = text(gpx::writeGpx(walk, summerDay));
        QVERIFY2(written.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s), qPrintable(written));
        QVERIFY(written.contains(
            u"<gpx version=\"1.1\" creator=\"Tracelia\" xmlns=\"http://www.topografix.com/GPX/1/1\">"_s));
        QVERIFY2(written.contains(u"<rte>\n    <name>Itinéraire</name>\n"
                                  "    <rtept lat=\"42.8123456\" lon=\"-0.00001\">\n"
                                  "      <ele>1000</ele>\n"
                                  "      <time>2001-07-14T06:00:00Z</time>\n"
                                  "      <name>Départ</name>\n"
                                  "    </rtept>\n"
                                  "    <rtept lat=\"-33.5\" lon=\"151.25\">\n"
                                  "      <ele>2134.5</ele>\n"
                                  "      <time>2001-07-14T07:00:00Z</time>\n"
                                  "      <name>Col</name>\n"
                                  "    </rtept>\n"
                                  "  </rte>\n"_s),
                 qPrintable(written));
        QVERIFY(!written.contains(u"<trk>"_s));

        walk.name = u"Tour du Néouvielle"_s;
        const QString named = text(gpx::writeGpx(walk, summerDay));
        QVERIFY(named.contains(u"<rte>\n    <name>Tour du Néouvielle</name>"_s));
        QVERIFY(named.contains(u"<metadata>\n    <name>Tour du Néouvielle</name>\n"
                               "    <time>2001-07-14T05:00:00Z</time>\n  </metadata>"_s));
    }

    // The planned time of day on the clock's day, in its zone, written in UTC.
    void timesFallOnTheExportDay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("written");
        QTest::newRow("morning, UTC+2") << summerDay << 8.5 << u"2001-07-14T06:30:00Z"_s;
        QTest::newRow("past midnight") << summerDay << 25.0 << u"2001-07-14T23:00:00Z"_s;
        QTest::newRow("to the second") << summerDay << 10.0 + 29.6 / 3600.0 << u"2001-07-14T08:00:30Z"_s;
        const QDateTime winterWest(QDate(2001, 1, 4), QTime(23, 50), QTimeZone(-5 * 3600));
        QTest::newRow("evening, UTC-5") << winterWest << 20.0 << u"2001-01-05T01:00:00Z"_s;
        // Summer time began at 2 h that night: 1 h was UTC+1, 4 h is UTC+2.
        const QDateTime paris(QDate(2001, 3, 25), QTime(12, 0), QTimeZone("Europe/Paris"));
        QTest::newRow("Paris, before the change") << paris << 1.0 << u"2001-03-25T00:00:00Z"_s;
        QTest::newRow("Paris, after the change") << paris << 4.0 << u"2001-03-25T02:00:00Z"_s;
    }
    void timesFallOnTheExportDay()
    {
        QFETCH(QDateTime, now);
        QFETCH(double, hours);
        QFETCH(QString, written);
        QVERIFY2(now.isValid(), "time zone missing: install tzdata");
        const QString gpx = text(gpx::writeGpx(walkOf({u"A"_s}, hours), now));
        QVERIFY2(gpx.contains(u"<rtept lat=\"42.8\" lon=\"0.1\">\n      <ele>1000</ele>\n      <time>"_s +
                              written + u"</time>"_s),
                 qPrintable(gpx));
    }

    // Names as XML text: escaped, in UTF-8, without the characters XML has no
    // place for; our reader gets them back.
    void namesAreEscaped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("ampersand") << u"Col & Pic"_s << QByteArray("Col &amp; Pic") << u"Col & Pic"_s;
        QTest::newRow("angle brackets")
            << u"<Lac> bleu"_s << QByteArray("&lt;Lac&gt; bleu") << u"<Lac> bleu"_s;
        QTest::newRow("quotes") << u"Refuge \"du Pic\" l'été"_s
                                << QByteArray("Refuge &quot;du Pic&quot; l'\xc3\xa9t\xc3\xa9")
                                << u"Refuge \"du Pic\" l'été"_s;
        QTest::newRow("entity look-alike") << u"&amp;"_s << QByteArray("&amp;amp;") << u"&amp;"_s;
        QTest::newRow("line end and controls")
            << u"Pic\tdu\nMidi\x01\x1f"_s << QByteArray("Pic du Midi</name>") << u"Pic du Midi"_s;
        QTest::newRow("beyond the BMP")
            << u"Cime 🏔"_s << QByteArray("Cime \xf0\x9f\x8f\x94") << u"Cime 🏔"_s;
    }
    void namesAreEscaped()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, written);
        QFETCH(QString, read);
        gpx::PlannedWalk walk = walkOf({u"Départ"_s, name});
        walk.name = name;
        const QByteArray bytes = gpx::writeGpx(walk, summerDay).bytes.value_or(QByteArray());
        QVERIFY2(bytes.contains("<rte>\n    <name>" + written), bytes.constData());
        QVERIFY2(bytes.contains("<name>" + written), bytes.constData());
        const gpx::ParseResult parsed = gpx::parseGpx(bytes);
        QCOMPARE(parsed.problem, gpx::ParseResult::Problem::None);
        QCOMPARE(parsed.document.routes.size(), 1);
        QCOMPARE(parsed.document.routes[0].name, read);
        QCOMPARE(parsed.document.routes[0].points.size(), 2);
        QCOMPARE(parsed.document.routes[0].points[1].name, read);
    }

    // A route typed by hand has no place on the earth, and no drawing nothing
    // to write: a French sentence, no bytes.
    void refusesWhatHasNoPlace_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("positions");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<QString>("error");
        const QString typed =
            u"Cet itinéraire n'a pas de coordonnées : seul un itinéraire ouvert d'un fichier "
            "GPX peut être exporté en GPX."_s;
        QTest::newRow("typed") << 3 << 0 << 42.8 << typed;
        QTest::newRow("a point more than places") << 3 << 2 << 42.8 << typed;
        QTest::newRow("no number") << 2 << 2 << std::nan("") << typed;
        QTest::newRow("off the earth") << 2 << 2 << 91.0 << typed;
        QTest::newRow("nothing drawn")
            << 0 << 0 << 42.8 << u"Aucun itinéraire n'est tracé : il n'y a rien à exporter en GPX."_s;
    }
    void refusesWhatHasNoPlace()
    {
        QFETCH(int, points);
        QFETCH(int, positions);
        QFETCH(double, latitude);
        QFETCH(QString, error);
        QStringList names;
        for (int i = 0; i < points; ++i)
            names << u"P%1"_s.arg(i);
        gpx::PlannedWalk walk = walkOf(names);
        walk.positions = walk.positions.mid(0, positions);
        if (!walk.positions.isEmpty())
            walk.positions.last().latitude = latitude;
        const gpx::GpxWriting written = gpx::writeGpx(walk, summerDay);
        QVERIFY(!written.bytes);
        QCOMPARE(written.error, error);
    }

    // A planned route read, written and read again: the same route to the metre.
    void planRoundTrip()
    {
        const QByteArray source =
            gpx11("<rte><name>Tour du N\xc3\xa9ouvielle</name>\n" +
                  point("rtept", 42.80, 0.10, "<ele>1500</ele><name>D\xc3\xa9part &amp; parking</name>") +
                  point("rtept", 42.805, 0.106, "<ele>1720</ele><name>Lac &lt;Aumar&gt;</name>") +
                  point("rtept", 42.813, 0.11, "<ele>2150</ele><name>Col \"du Pic\"</name>") +
                  point("rtept", 42.819, 0.103, "<ele>1980</ele><name>Refuge</name>") + "</rte>");
        const gpx::ImportedRoute first = imported(source);
        QCOMPARE(first.route.size(), 4);
        const gpx::PlannedWalk walk{first.name, itineraryOf(first.route), first.positions, first.track};
        const gpx::ImportedRoute again =
            imported(gpx::writeGpx(walk, summerDay).bytes.value_or(QByteArray()));
        QCOMPARE(again.name, u"Tour du Néouvielle"_s);
        QCOMPARE(again.route, first.route);
        QCOMPARE(again.route.points[1].name, u"Lac <Aumar>"_s);
        QCOMPARE(again.lengthMetres, first.lengthMetres);
    }

    // A recorded track read, written and read again: the route drawn from it,
    // then the track itself, fix by fix, with what each fix had.
    void trackRoundTrip()
    {
        const QByteArray source = straightTrack();
        const gpx::ImportedRoute first = imported(source);
        QCOMPARE(first.track.size(), 120);
        QCOMPARE(first.positions.size(), first.route.size());
        const gpx::PlannedWalk walk{first.name, itineraryOf(first.route), first.positions, first.track};
        const QByteArray written = gpx::writeGpx(walk, summerDay).bytes.value_or(QByteArray());

        const gpx::ImportedRoute again = imported(written);
        QCOMPARE(again.trackCount, 0); // the file's route is read, not its track
        QCOMPARE(again.route, first.route);

        const QList<gpx::GpxPoint> recorded = gpx::parseGpx(source).document.tracks.value(0).points;
        const gpx::GpxDocument document = gpx::parseGpx(written).document;
        QCOMPARE(document.tracks.size(), 1);
        QCOMPARE(document.tracks[0].name, u"Crête & lacs"_s);
        const QList<gpx::GpxPoint> &track = document.tracks[0].points;
        QCOMPARE(track.size(), recorded.size());
        for (qsizetype i = 0; i < track.size(); ++i) {
            QCOMPARE(track[i].position.latitude, recorded[i].position.latitude);
            QCOMPARE(track[i].position.longitude, recorded[i].position.longitude);
            QCOMPARE(track[i].elevation, recorded[i].elevation);
            QCOMPARE(track[i].time, recorded[i].time);
        }
        QVERIFY(!track[10].elevation);
        QVERIFY(!track[20].time);
        QCOMPARE(track[21].time, QDateTime(QDate(2001, 7, 14), QTime(6, 21), Qt::UTC));
    }

    // The name a save dialog offers.
    void fileNames_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << u"Pic du Midi"_s << u"Pic du Midi.gpx"_s;
        QTest::newRow("separators") << u"A/B\\C: D?"_s << u"A_B_C_ D_.gpx"_s;
        QTest::newRow("none") << QString() << u"Itinéraire.gpx"_s;
        QTest::newRow("hidden") << u"..cache"_s << u"cache.gpx"_s;
        QTest::newRow("line end") << u"Lac\nbleu"_s << u"Lac_bleu.gpx"_s;
    }
    void fileNames()
    {
        QFETCH(QString, route);
        QFETCH(QString, file);
        QCOMPARE(gpx::gpxFileName(route), file);
    }

    // For the check by another reader (tests/gpx/check_export.py): a hike
    // with bends, written with the grid it came from into the folder
    // TRACELIA_GPX_CHECK_DIR names, or a temporary one.
    void writesAWalkForOtherReaders()
    {
        QByteArray fixes;
        for (int i = 0; i < 40; ++i) {
            const double lat = 42.80 + 0.0009 * i;
            const double lon = 0.10 + 0.0006 * i + 0.0015 * std::sin(i / 6.0);
            const QByteArray name =
                i % 10 == 0 ? "<name>Borne " + QByteArray::number(i / 10) + " &amp; c\xc3\xb4te</name>" : "";
            fixes += point("trkpt", lat, lon,
                           "<ele>" + fixed(1400.0 + 25.0 * i - 0.4 * i * i, 0) + "</ele>" + name);
        }
        const gpx::ImportedRoute route =
            imported(gpx11("<trk><name>Boucle</name><trkseg>" + fixes + "</trkseg></trk>"));
        const gpx::PlannedWalk walk{route.name, itineraryOf(route.route), route.positions, route.track};
        const QByteArray bytes = gpx::writeGpx(walk, summerDay).bytes.value_or(QByteArray());
        QVERIFY(!bytes.isEmpty());

        QString grid;
        for (const route::RoutePoint &p : route.route.points)
            grid += p.name + u'\t' + QString::number(p.altitude) + u'\t' + QString::number(p.legKm, 'f', 3) +
                    u'\n';

        QTemporaryDir temporary;
        const QString folder = qEnvironmentVariableIsSet("TRACELIA_GPX_CHECK_DIR")
                                   ? qEnvironmentVariable("TRACELIA_GPX_CHECK_DIR")
                                   : temporary.path();
        for (const auto &[name, content] :
             {std::pair{u"walk.gpx"_s, bytes}, std::pair{u"grid.tsv"_s, grid.toUtf8()}}) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
            QCOMPARE(file.write(content), content.size());
        }
    }
};

QTEST_GUILESS_MAIN(TestGpxWriter)
#include "tst_gpxwriter.moc"
