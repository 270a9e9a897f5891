// What is read of a GPX file: both versions, names, elevations, segments, and
// what is left out.
#include "gpx/GpxParser.h"
#include "gpx/GpxTime.h"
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

    void pointTimes()
    {
        const QByteArray body = "<trk><trkseg>"
                                "<trkpt lat=\"42.1\" lon=\"0.2\"><time>2001-06-03T08:00:00Z</time></trkpt>"
                                "<trkpt lat=\"42.2\" lon=\"0.2\"><ele>1200</ele></trkpt>"
                                "<trkpt lat=\"42.3\" lon=\"0.2\"><time>midi</time></trkpt>"
                                "</trkseg></trk>";
        const ParseResult parsed = parseGpx(gpx11(body));
        QCOMPARE(parsed.problem, ParseResult::Problem::None);
        const QList<GpxPoint> &points = parsed.document.tracks.at(0).points;
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].time, std::optional(QDateTime(QDate(2001, 6, 3), QTime(8, 0), Qt::UTC)));
        QCOMPARE(points[1].time, std::nullopt);
        QCOMPARE(points[2].time, std::nullopt);
    }

    void timeForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("utc"); // invalid: no time
        const QDateTime eight(QDate(2001, 6, 3), QTime(8, 0), Qt::UTC);
        QTest::newRow("Z") << "2001-06-03T08:00:00Z" << eight;
        QTest::newRow("blanks around") << " 2001-06-03T08:00:00Z\n" << eight;
        QTest::newRow("milliseconds") << "2001-06-03T08:00:00.250Z" << eight.addMSecs(250);
        QTest::newRow("one decimal") << "2001-06-03T08:00:00.5Z" << eight.addMSecs(500);
        QTest::newRow("microseconds") << "2001-06-03T08:00:00.123456Z" << eight.addMSecs(123);
        QTest::newRow("east of Greenwich") << "2001-06-03T10:00:00+02:00" << eight;
        QTest::newRow("west, no colon") << "2001-06-03T06:30:00-0130" << eight;
        QTest::newRow("hours only offset") << "2001-06-03T09:00:00+01" << eight;
        QTest::newRow("next day in UTC")
            << "2001-06-03T23:30:00-01:00" << QDateTime(QDate(2001, 6, 4), QTime(0, 30), Qt::UTC);
        QTest::newRow("no zone is UTC") << "2001-06-03T08:00:00" << eight;
        QTest::newRow("no seconds") << "2001-06-03T08:00Z" << eight;
        QTest::newRow("month 13") << "2001-13-03T08:00:00Z" << QDateTime();
        QTest::newRow("hour 25") << "2001-06-03T25:00:00Z" << QDateTime();
        QTest::newRow("offset of 30 h") << "2001-06-03T08:00:00+30:00" << QDateTime();
        QTest::newRow("words") << "hier matin" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void timeForms()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, utc);
        const std::optional<QDateTime> read = parseGpxTime(text);
        QCOMPARE(read.has_value(), utc.isValid());
        if (read) {
            QCOMPARE(read->toUTC(), utc);
            QCOMPARE(read->toMSecsSinceEpoch(), utc.toMSecsSinceEpoch());
        }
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
