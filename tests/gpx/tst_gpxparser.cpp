// SPDX-License-Identifier: GPL-3.0-or-later
// What is read of a GPX file: both versions, names, elevations, segments, and
// what is left out.
#include "gpx/GpxParser.h"
#include "gpx/GpxTime.h"
#include "tests/gpx/GpxSamples.h"

#include <QStringEncoder>
#include <QTest>

using namespace gpx;
using namespace gpxsamples;

namespace {

// A waypoint with `count` attributes: lat, lon and count - 2 others.
QByteArray crowdedWaypoint(int count, const QByteArray &value = "x")
{
    // With a count of 2 the loop adds nothing. The text "wpt" stands only in the start and end
    // tags, so a caller can replace it with "gpx" and still have a well-formed root element.
    QByteArray tag = "<wpt lat=\"42.5\" lon=\"0.5\"";
    // Numbering the names from a2 keeps them distinct. XML forbids the same attribute twice on an
    // element, so repeated names would make the file malformed whatever the count.
    for (int i = 2; i < count; ++i)
        tag += " a" + QByteArray::number(i) + "=\"" + value + "\"";
    return tag + "><ele>1500</ele></wpt>\n";
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row and reads it with QFETCH.
class TestGpxParser : public QObject
{
    Q_OBJECT

private slots:
    void gpx11Track()
    {
        // Each oddity here has its own check below: blanks around a name and a latitude, a link
        // text beside the file's name, markup characters in CDATA, a foreign element called name,
        // an elevation in words, and a second segment.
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
        // QCOMPARE leaves the test function on a mismatch, so a size check placed first guards the
        // indexing after it.
        QCOMPARE(doc.waypoints.size(), 1);
        QCOMPARE(doc.waypoints[0].name, QStringLiteral("Cabane <Cap> & co"));
        QCOMPARE(doc.waypoints[0].position.longitude, -0.25);
        QCOMPARE(doc.tracks.size(), 1);
        const GpxSequence &track = doc.tracks[0];
        QCOMPARE(track.name, QStringLiteral("Le tour"));
        // The segments are joined into one list: two points from the first and one from the
        // second, which makes points[2] the start of the second segment.
        QCOMPARE(track.points.size(), 3);
        QCOMPARE(track.points[0].position.latitude, 42.1);
        // QCOMPARE allows plain doubles a small relative difference but compares optionals with
        // ==, so elevations have to match exactly.
        QCOMPARE(track.points[0].elevation, std::optional<double>(1200.5));
        QCOMPARE(track.points[0].name, QString()); // the extension's name is not GPX's
        // An elevation that is not a number costs the point its elevation only; the point itself
        // stays in the track.
        QCOMPARE(track.points[1].elevation, std::nullopt);
        QCOMPARE(track.points[2].position.longitude, 0.4);
    }

    void gpx10Route()
    {
        // Here the file's name stands directly under the root, not inside a metadata element.
        // Three nested elements are called name, and each text must reach its own owner: the file,
        // the route or the point.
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
        // The reference points into parsed, which therefore has to outlive it.
        const QList<GpxPoint> &points = parsed.document.tracks.at(0).points;
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].time, std::optional(QDateTime(QDate(2001, 6, 3), QTime(8, 0), Qt::UTC)));
        QCOMPARE(points[1].time, std::nullopt);
        // An unreadable time is treated like a missing one: neither makes the file a problem nor
        // drops the point.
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
        // QDateTime holds whole milliseconds, so 0.123456 s comes down to 123 ms.
        QTest::newRow("microseconds") << "2001-06-03T08:00:00.123456Z" << eight.addMSecs(123);
        // The offset is subtracted to reach UTC: 10:00 less 2 h is 08:00. West of Greenwich it is
        // negative, so in the next row 06:30 plus 1 h 30 is 08:00 too.
        QTest::newRow("east of Greenwich") << "2001-06-03T10:00:00+02:00" << eight;
        QTest::newRow("west, no colon") << "2001-06-03T06:30:00-0130" << eight;
        QTest::newRow("hours only offset") << "2001-06-03T09:00:00+01" << eight;
        // The conversion has to carry into the date: 23:30 plus 1 h is 00:30 on 4 June.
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
        // The line above has already tied a value to a valid expectation, so rows without a time
        // end here and the empty optional is never dereferenced.
        if (read) {
            QCOMPARE(read->toUTC(), utc);
            QCOMPARE(read->toMSecsSinceEpoch(), utc.toMSecsSinceEpoch());
        }
    }

    // Elevations a walk cannot have count as missing (the importer fills them
    // in as it does missing ones).
    void elevationRange_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<double>>("elevation");
        const std::optional<double> missing;
        QTest::newRow("Everest") << QByteArray("8848.86") << std::optional(8848.86);
        QTest::newRow("Dead Sea shore") << QByteArray("-430.5") << std::optional(-430.5);
        // Both bounds belong to the range; the rows just outside them show where it ends.
        QTest::newRow("lowest") << QByteArray("-500") << std::optional(-500.0);
        QTest::newRow("highest") << QByteArray("9000") << std::optional(9000.0);
        QTest::newRow("just below") << QByteArray("-500.01") << missing;
        QTest::newRow("just above") << QByteArray("9000.5") << missing;
        // This value is beyond a 32-bit int, whose largest value is 2147483647.
        QTest::newRow("3e9") << QByteArray("3e9") << missing;
        // Still a finite double, so a check for infinity alone would let it through; yet the
        // difference between this and the next row's value overflows to infinity.
        QTest::newRow("1e308") << QByteArray("1e308") << missing;
        QTest::newRow("-1e308") << QByteArray("-1e308") << missing;
    }
    void elevationRange()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<double>, elevation);
        const ParseResult parsed =
            parseGpx(gpx11("<wpt lat=\"42.5\" lon=\"0.5\"><ele>" + text + "</ele></wpt>\n"));
        QCOMPARE(parsed.problem, ParseResult::Problem::None);
        // The waypoint survives even when its elevation is discarded.
        QCOMPARE(parsed.document.waypoints.size(), 1);
        QCOMPARE(parsed.document.waypoints[0].elevation, elevation);
    }

    // At most 64 attributes on an element, counted in the characters the
    // reader sees; markup that holds no element is not counted.
    void attributeLimit_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("line");
        // The enum travels through the table as an int, which QFETCH handles without any metatype
        // declaration.
        const int none = int(ParseResult::Problem::None), damaged = int(ParseResult::Problem::Damaged);
        // The limit itself passes, and the next row is the first count refused. The 0 is a filler,
        // as the line is compared only for damaged files.
        QTest::newRow("64") << gpx11(crowdedWaypoint(64)) << none << 0;
        QTest::newRow("65") << gpx11(crowdedWaypoint(65)) << damaged << 3;
        QTest::newRow("100 000") << gpx11("\n\n" + crowdedWaypoint(100000)) << damaged << 5;
        // Both characters are legal inside a quoted value. A count that stopped at the first >
        // would end within a2, having seen three attributes instead of 65.
        QTest::newRow("values holding > and /") << gpx11(crowdedWaypoint(65, "a/>b")) << damaged << 3;
        QTest::newRow("single quotes") << gpx11(crowdedWaypoint(65).replace('"', '\'')) << damaged << 3;
        QTest::newRow("on the root") << QByteArray("<?xml version=\"1.0\"?>\n") +
                                            crowdedWaypoint(65).replace("wpt", "gpx")
                                     << damaged << 2;
        // The 100 attributes are only text here. The real waypoint after them has two, and it must
        // be the one waypoint read.
        QTest::newRow("in a comment")
            << gpx11("<!-- " + crowdedWaypoint(100) + " -->" + crowdedWaypoint(2)) << none << 0;
        QTest::newRow("in character data")
            << gpx11("<desc><![CDATA[" + crowdedWaypoint(100) + "]]></desc>" + crowdedWaypoint(2)) << none
            << 0;
        QTest::newRow("in a processing instruction")
            << gpx11("<?note " + crowdedWaypoint(100) + "?>" + crowdedWaypoint(2)) << none << 0;
        // The apostrophe and the lone double quote open nothing inside a comment. If they were
        // taken for quotes, the crowded tag that follows could pass as quoted text.
        QTest::newRow("after a comment holding quotes and >")
            << gpx11("<!-- l'été > \" -->\n" + crowdedWaypoint(65)) << damaged << 4;
        QTest::newRow("after a document type holding a quoted >")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE gpx SYSTEM \"a>b\">\n") +
                   crowdedWaypoint(65).replace("wpt", "gpx")
            << damaged << 3;
        // Defaults would give every element all of them.
        QTest::newRow("attribute list")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [\n<!ATTLIST wpt a CDATA \"x\">\n]>\n<gpx/>")
            << damaged << 2;
    }
    void attributeLimit()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, problem);
        QFETCH(int, line);
        const ParseResult parsed = parseGpx(file);
        QCOMPARE(int(parsed.problem), problem);
        // Reading exactly one waypoint shows that the text skipped over was neither taken for
        // elements nor swallowed the real one.
        if (problem == int(ParseResult::Problem::None))
            QCOMPARE(parsed.document.waypoints.size(), 1);
        else
            QCOMPARE(parsed.line, qint64(line));
    }

    // UTF-16 and UTF-32 files are counted in their own characters: a byte
    // look would see no tag at all.
    void attributeLimitInOtherEncodings_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::newRow("UTF-16LE") << int(QStringConverter::Utf16LE) << true;
        QTest::newRow("UTF-16BE") << int(QStringConverter::Utf16BE) << true;
        // Without a mark, the encoding has to be recognised from the bytes of the text itself.
        QTest::newRow("UTF-16LE, no mark") << int(QStringConverter::Utf16LE) << false;
        QTest::newRow("UTF-32LE") << int(QStringConverter::Utf32LE) << true;
    }
    void attributeLimitInOtherEncodings()
    {
        QFETCH(int, encoding);
        QFETCH(bool, byteOrderMark);
        const auto encoded = [&](const QByteArray &utf8) {
            QStringEncoder encoder(QStringConverter::Encoding(encoding),
                                   byteOrderMark ? QStringConverter::Flag::WriteBom
                                                 : QStringConverter::Flag::Default);
            // encode() returns a lazy result that refers to the encoder and to the string.
            // Converting it to QByteArray here does the work while both still exist.
            return QByteArray(encoder.encode(QString::fromUtf8(utf8)));
        };
        const QByteArray body = "<wpt lat=\"42.5\" lon=\"0.5\"><name>Été</name></wpt>\n";
        // The ordinary file goes first, to show that the encoding is read at all; otherwise the
        // damage expected below could come from failed decoding and not from the count.
        const ParseResult fine = parseGpx(encoded(gpx10(body)));
        QCOMPARE(fine.problem, ParseResult::Problem::None);
        QCOMPARE(fine.document.waypoints.size(), 1);
        QCOMPARE(fine.document.waypoints[0].name, QStringLiteral("Été"));
        const ParseResult crowded = parseGpx(encoded(gpx10(crowdedWaypoint(65))));
        QCOMPARE(crowded.problem, ParseResult::Problem::Damaged);
        // Line ends are counted after decoding as well, so the line is the same as for a UTF-8
        // file.
        QCOMPARE(crowded.line, 3);
    }

    // A declared DTD without entities is harmless; an external one is never fetched.
    void doctypeWithoutEntities()
    {
        // The host lies in a range reserved for documentation, so the test depends on no real
        // server. The root has neither version nor namespace, and its waypoint is still read.
        const ParseResult parsed =
            parseGpx("<?xml version=\"1.0\"?>\n<!DOCTYPE gpx SYSTEM \"http://192.0.2.1/gpx.dtd\">\n"
                     "<gpx><wpt lat=\"1\" lon=\"2\"/></gpx>");
        QCOMPARE(parsed.problem, ParseResult::Problem::None);
        QCOMPARE(parsed.document.waypoints.size(), 1);
    }
};

// Supplies a main() with a QCoreApplication, so the test runs without a display. The .moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestGpxParser)
#include "tst_gpxparser.moc"
