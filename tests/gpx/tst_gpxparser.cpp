// What is read of a GPX file: both versions, names, elevations, segments, and
// what is left out.
#include "gpx/GpxParser.h"
#include "tests/gpx/GpxSamples.h"

#include <QTest>

using namespace gpx;
using namespace gpxsamples;

class TestGpxParser : public QObject
{
    Q_OBJECT

private slots:
    void gpx11Track()
    {
        const QByteArray body =
            "<metadata><name>  Sortie  </name><link href=\"x\"><text>lien</text></link></metadata>\n"
            "<wpt lat=\"42.5\" lon=\"-0.25\"><ele>1500</ele><name><![CDATA[Cabane <Cap> & "
            "co]]></name></wpt>\n"
            "<trk><name>Le tour</name><trkseg>"
            "<trkpt lat=\" 42.1 \" lon=\"0.2\"><ele>1200.5</ele><extensions><x:name "
            "xmlns:x=\"urn:x\">non</x:name>"
            "</extensions></trkpt><trkpt lat=\"42.2\" lon=\"0.3\"><ele>douze</ele></trkpt></trkseg>"
            "<trkseg><trkpt lat=\"42.3\" lon=\"0.4\"/></trkseg></trk>\n";
        const ParseResult parsed = parseGpx(gpx11(body));
        QCOMPARE(parsed.problem, ParseResult::Problem::None);
        const GpxDocument &doc = parsed.document;
        QCOMPARE(doc.name, QStringLiteral("Sortie"));
        QCOMPARE(doc.waypoints.size(), 1);
        QCOMPARE(doc.waypoints[0].name, QStringLiteral("Cabane <Cap> & co"));
        QCOMPARE(doc.waypoints[0].position.longitude, -0.25);
        QCOMPARE(doc.tracks.size(), 1);
        const GpxSequence &track = doc.tracks[0];
        QCOMPARE(track.name, QStringLiteral("Le tour"));
        QCOMPARE(track.points.size(), 3);
        QCOMPARE(track.points[0].position.latitude, 42.1);
        QCOMPARE(track.points[0].elevation, std::optional<double>(1200.5));
        QCOMPARE(track.points[0].name, QString()); // the extension's name is not GPX's
        QCOMPARE(track.points[1].elevation, std::nullopt);
        QCOMPARE(track.points[2].position.longitude, 0.4);
    }

    void gpx10Route()
    {
        const QByteArray body =
            "<name>Fichier</name><rte><name>Route</name><rtept lat=\"1\" lon=\"2\"><ele>3</ele>"
            "<name>Départ</name></rtept><rtept lat=\"4\" lon=\"5\"/></rte>";
        const ParseResult parsed = parseGpx(gpx10(body));
        QCOMPARE(parsed.problem, ParseResult::Problem::None);
        QCOMPARE(parsed.document.name, QStringLiteral("Fichier"));
        QCOMPARE(parsed.document.routes.size(), 1);
        QCOMPARE(parsed.document.routes[0].name, QStringLiteral("Route"));
        QCOMPARE(parsed.document.routes[0].points.size(), 2);
        QCOMPARE(parsed.document.routes[0].points[0].name, QStringLiteral("Départ"));
    }

    // A declared DTD without entities is harmless; an external one is never fetched.
    void doctypeWithoutEntities()
    {
        const ParseResult parsed =
            parseGpx("<?xml version=\"1.0\"?>\n<!DOCTYPE gpx SYSTEM \"http://192.0.2.1/gpx.dtd\">\n"
                     "<gpx><wpt lat=\"1\" lon=\"2\"/></gpx>");
        QCOMPARE(parsed.problem, ParseResult::Problem::None);
        QCOMPARE(parsed.document.waypoints.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestGpxParser)
#include "tst_gpxparser.moc"
