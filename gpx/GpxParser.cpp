#include "gpx/GpxParser.h"

#include "gpx/GpxTime.h"

#include <QXmlStreamReader>

#include <charconv>
#include <cmath>

namespace gpx {

namespace {

// A decimal number of the schema (xsd:decimal, or a double with an exponent).
// from_chars rather than QString::toDouble, which is several times slower on
// the hundreds of thousands of numbers of a long recording.
std::optional<double> number(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'+'))
        text = text.mid(1);
    char buffer[64];
    if (text.isEmpty() || text.size() >= qsizetype(sizeof buffer))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x7f)
            return std::nullopt;
        buffer[i] = char(c);
    }
    double value = 0.0;
    const char *end = buffer + text.size();
    const auto [ptr, ec] = std::from_chars(buffer, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The children that count are those in the namespace of the root (GPX 1.0
// and 1.1 each have their own); extensions in other namespaces are skipped.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : xml(bytes) {}

    QXmlStreamReader xml;
    QString gpxNamespace;

    bool is(QLatin1StringView name) const { return xml.name() == name && xml.namespaceUri() == gpxNamespace; }

    QString text() { return xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed(); }

    // A wpt, rtept or trkpt; nothing when its place is missing or out of range.
    std::optional<GpxPoint> point()
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto latitude = number(attributes.value(QLatin1StringView("lat")));
        const auto longitude = number(attributes.value(QLatin1StringView("lon")));
        GpxPoint point;
        while (xml.readNextStartElement()) {
            if (is(QLatin1StringView("ele")))
                point.elevation = number(text());
            else if (is(QLatin1StringView("name")))
                point.name = text();
            else if (is(QLatin1StringView("time")))
                point.time = parseGpxTime(text());
            else
                xml.skipCurrentElement();
        }
        if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180)
            return std::nullopt;
        point.position = {*latitude, *longitude};
        return point;
    }

    void pointsInto(GpxSequence &sequence, QLatin1StringView pointName)
    {
        while (xml.readNextStartElement()) {
            if (is(pointName)) {
                if (auto p = point())
                    sequence.points.append(*p);
            } else if (is(QLatin1StringView("name"))) {
                sequence.name = text();
            } else {
                xml.skipCurrentElement();
            }
        }
    }

    void document(GpxDocument &doc)
    {
        while (xml.readNextStartElement()) {
            if (is(QLatin1StringView("wpt"))) {
                if (auto p = point())
                    doc.waypoints.append(*p);
            } else if (is(QLatin1StringView("rte"))) {
                doc.routes.append(GpxSequence());
                pointsInto(doc.routes.last(), QLatin1StringView("rtept"));
            } else if (is(QLatin1StringView("trk"))) {
                GpxSequence track;
                // Points directly in trk are not GPX; only those of its segments count.
                while (xml.readNextStartElement()) {
                    if (is(QLatin1StringView("trkseg")))
                        pointsInto(track, QLatin1StringView("trkpt"));
                    else if (is(QLatin1StringView("name")))
                        track.name = text();
                    else
                        xml.skipCurrentElement();
                }
                doc.tracks.append(track);
            } else if (is(QLatin1StringView("name"))) {
                doc.name = text();
            } else if (is(QLatin1StringView("metadata"))) {
                while (xml.readNextStartElement()) {
                    if (is(QLatin1StringView("name")))
                        doc.name = text();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }
};

} // namespace

ParseResult parseGpx(const QByteArray &bytes)
{
    ParseResult result;
    using Problem = ParseResult::Problem;
    if (bytes.trimmed().isEmpty()) {
        result.problem = Problem::Empty;
        return result;
    }

    Reader reader(bytes);
    QXmlStreamReader &xml = reader.xml;
    bool rootFound = false;
    while (!xml.atEnd() && !rootFound) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD && !xml.entityDeclarations().isEmpty()) {
            result.problem = Problem::EntityDeclarations;
            return result;
        }
        rootFound = xml.tokenType() == QXmlStreamReader::StartElement;
    }
    if (!rootFound) {
        // Well-formed so far but no element at all: XML, but not GPX.
        result.problem = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError || !xml.hasError()
                             ? Problem::NotGpx
                             : Problem::NotXml;
        result.line = xml.lineNumber();
        return result;
    }
    if (xml.name() != QLatin1StringView("gpx")) {
        result.problem = Problem::NotGpx;
        return result;
    }
    reader.gpxNamespace = xml.namespaceUri().toString();
    reader.document(result.document);
    // What follows the root must be well-formed too.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        result.problem = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError ? Problem::Truncated
                                                                                      : Problem::Damaged;
        result.line = xml.lineNumber();
        result.document = {};
    }
    return result;
}

} // namespace gpx
