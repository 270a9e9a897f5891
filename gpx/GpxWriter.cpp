// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/GpxWriter.h"

#include <QLocale>
#include <QTime>
#include <QXmlStreamWriter>

#include <cmath>

namespace gpx {

namespace {

constexpr qint64 SecondsADay = 24 * 3600;

// The shortest text that reads back as the same double, never in exponent
// form, which xsd:decimal does not allow.
QString decimal(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// XML 1.0 has no place for most control characters, nor for a lone half of a
// surrogate pair; a line end in a point's name is a space.
QString xmlText(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            clean += c;
            clean += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\n' || u == u'\r')
            clean += u' ';
        else if (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF)
            clean += c;
    }
    return clean;
}

QString utcText(const QDateTime &time)
{
    const QDateTime utc = time.toUTC();
    return utc.toString(utc.time().msec() != 0 ? Qt::ISODateWithMs : Qt::ISODate);
}

// The itinerary's time of day (hours from the departure day's midnight, past
// 24 on the next days) on the day of `now`, as the walker's clock shows it.
std::optional<QDateTime> plannedTime(double hours, const QDateTime &now)
{
    if (!now.isValid() || !std::isfinite(hours) || hours < 0.0 || hours > 366.0 * 24.0)
        return std::nullopt;
    const qint64 seconds = std::llround(hours * 3600.0);
    // Set as date and time of day, not added to midnight: a change of summer
    // time that night moves no point.
    QDateTime at = now;
    at.setDate(now.date().addDays(seconds / SecondsADay));
    at.setTime(QTime(0, 0).addSecs(int(seconds % SecondsADay)));
    return at;
}

void writePoint(QXmlStreamWriter &xml, const QString &tag, const Position &place,
                std::optional<double> elevation, const std::optional<QDateTime> &time, const QString &name)
{
    xml.writeStartElement(tag);
    xml.writeAttribute(QStringLiteral("lat"), decimal(place.latitude));
    xml.writeAttribute(QStringLiteral("lon"), decimal(place.longitude));
    // The schema's order: ele, time, then name.
    if (elevation && std::isfinite(*elevation))
        xml.writeTextElement(QStringLiteral("ele"), decimal(*elevation));
    if (time && time->isValid())
        xml.writeTextElement(QStringLiteral("time"), utcText(*time));
    const QString shown = xmlText(name);
    if (!shown.isEmpty())
        xml.writeTextElement(QStringLiteral("name"), shown);
    xml.writeEndElement();
}

bool usable(const route::StartPosition &place)
{
    return std::isfinite(place.latitude) && std::isfinite(place.longitude) &&
           std::abs(place.latitude) <= 90.0 && std::abs(place.longitude) <= 180.0;
}

} // namespace

GpxWriting writeGpx(const PlannedWalk &walk, const QDateTime &now)
{
    GpxWriting result;
    const QList<route::ItineraryPoint> &points = walk.itinerary.points;
    if (points.isEmpty()) {
        result.error = QStringLiteral("Aucun itinéraire n'est tracé : il n'y a rien à exporter en GPX.");
        return result;
    }
    bool placed = walk.positions.size() == points.size();
    for (const route::StartPosition &place : walk.positions)
        placed = placed && usable(place);
    if (!placed) {
        result.error = QStringLiteral("Cet itinéraire n'a pas de coordonnées : seul un itinéraire ouvert "
                                      "d'un fichier GPX peut être exporté en GPX.");
        return result;
    }

    const QString name =
        xmlText(walk.name).trimmed().isEmpty() ? QStringLiteral("Itinéraire") : xmlText(walk.name).trimmed();
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("gpx"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("creator"), QStringLiteral("Tracelia"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.topografix.com/GPX/1/1"));

    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("name"), name);
    if (now.isValid())
        xml.writeTextElement(QStringLiteral("time"), utcText(now));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("rte"));
    xml.writeTextElement(QStringLiteral("name"), name);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const route::ItineraryPoint &point = points[i];
        const route::StartPosition &place = walk.positions[i];
        writePoint(xml, QStringLiteral("rtept"), Position{place.latitude, place.longitude}, point.altitude,
                   plannedTime(point.arrivalHours, now), point.name);
    }
    xml.writeEndElement();

    if (!walk.track.isEmpty()) {
        xml.writeStartElement(QStringLiteral("trk"));
        xml.writeTextElement(QStringLiteral("name"), name);
        xml.writeStartElement(QStringLiteral("trkseg"));
        for (const GpxPoint &point : walk.track)
            writePoint(xml, QStringLiteral("trkpt"), point.position, point.elevation, point.time, QString());
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    result.bytes = std::move(bytes);
    return result;
}

QString gpxFileName(const QString &routeName)
{
    QString name;
    for (const QChar c : routeName) {
        const bool refused = c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c);
        name += refused ? u'_' : c;
    }
    name = name.trimmed();
    // A name of dots alone would be a folder's or a hidden file's.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("Itinéraire");
    return name + QStringLiteral(".gpx");
}

} // namespace gpx
