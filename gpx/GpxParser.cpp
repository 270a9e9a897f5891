// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/GpxParser.h"

#include "gpx/GpxTime.h"

#include <QStringConverter>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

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

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Looks through the markup of a document, as the reader will see it, for an
// element with more than MaxAttributes attributes, without building anything.
// Comments, character data, processing instructions and the document type are
// stepped over as XML delimits them, so that no tag hides in them. Where the
// markup is not well-formed the look stops: the reader stops there too.
template <typename Unit> class MarkupScan
{
public:
    MarkupScan(const Unit *data, qsizetype size) : m_data(data), m_size(size) {}

    // Where the first tag with too many attributes starts (or a list of
    // attribute defaults, which would give every element its attributes);
    // -1 when there is none.
    qsizetype crowdedTag() const
    {
        qsizetype i = 0;
        while ((i = find(i, u'<')) < m_size) {
            const qsizetype tag = i;
            if (startsWith(i, "<!--"))
                i = after(i + 4, "-->");
            else if (startsWith(i, "<![CDATA["))
                i = after(i + 9, "]]>");
            else if (startsWith(i, "<?"))
                i = after(i + 2, "?>");
            else if (startsWith(i, "<!"))
                i = declaration(i + 2);
            else if (startsWith(i, "</"))
                i = find(i + 2, u'>') + 1;
            else
                i = startTag(i + 1);
            if (i < 0)
                return tag;
        }
        return -1;
    }

private:
    char16_t at(qsizetype i) const
    {
        return i < m_size ? char16_t(std::make_unsigned_t<Unit>(m_data[i])) : 0;
    }

    bool startsWith(qsizetype i, std::string_view text) const
    {
        if (m_size - i < qsizetype(text.size()))
            return false;
        for (size_t k = 0; k < text.size(); ++k) {
            if (at(i + qsizetype(k)) != char16_t(text[k]))
                return false;
        }
        return true;
    }

    // The index of the next c from `from`, or the size.
    qsizetype find(qsizetype from, char16_t c) const
    {
        if (from >= m_size)
            return m_size;
        return std::find(m_data + from, m_data + m_size, Unit(c)) - m_data;
    }

    // Just past the next `text` from `from`, or the size.
    qsizetype after(qsizetype from, std::string_view text) const
    {
        for (qsizetype i = find(from, char16_t(text[0])); i < m_size; i = find(i + 1, char16_t(text[0]))) {
            if (startsWith(i, text))
                return i + qsizetype(text.size());
        }
        return m_size;
    }

    qsizetype skipBlanks(qsizetype i) const
    {
        while (i < m_size && isBlank(at(i)))
            ++i;
        return i;
    }

    qsizetype skipName(qsizetype i) const
    {
        while (i < m_size) {
            const char16_t c = at(i);
            if (isBlank(c) || c == u'>' || c == u'/' || c == u'<' || c == u'=' || c == u'"' || c == u'\'')
                break;
            ++i;
        }
        return i;
    }

    // After "<name": past the tag, the size where it is not well-formed, -1 when it holds too many
    // attributes.
    qsizetype startTag(qsizetype i) const
    {
        i = skipName(i);
        for (int attributes = 1;; ++attributes) {
            i = skipBlanks(i);
            if (i >= m_size || at(i) == u'<')
                return m_size;
            if (at(i) == u'>' || at(i) == u'/')
                return i + 1;
            i = skipBlanks(skipName(i));
            if (at(i) != u'=')
                return m_size;
            i = skipBlanks(i + 1);
            const char16_t quote = at(i);
            if (quote != u'"' && quote != u'\'')
                return m_size;
            i = find(i + 1, quote) + 1;
            if (attributes > MaxAttributes)
                return -1;
        }
    }

    // After "<!" of a document type: past it, or -1 for attribute defaults or parameter entities in it.
    qsizetype declaration(qsizetype i) const
    {
        while (i < m_size) {
            const char16_t c = at(i);
            if (c == u'"' || c == u'\'') {
                i = find(i + 1, c) + 1;
            } else if (c == u'[') {
                i = internalSubset(i + 1);
                if (i < 0)
                    return -1;
            } else if (c == u'>') {
                return i + 1;
            } else {
                ++i;
            }
        }
        return m_size;
    }

    qsizetype internalSubset(qsizetype i) const
    {
        while (i < m_size) {
            const char16_t c = at(i);
            if (startsWith(i, "<!--"))
                i = after(i + 4, "-->");
            else if (startsWith(i, "<?"))
                i = after(i + 2, "?>");
            else if (startsWith(i, "<!ATTLIST") || c == u'%')
                return -1;
            else if (c == u'"' || c == u'\'')
                i = find(i + 1, c) + 1;
            else if (c == u']')
                return i + 1;
            else
                ++i;
        }
        return m_size;
    }

    const Unit *m_data;
    qsizetype m_size;
};

template <typename Unit> qsizetype crowdedTag(const Unit *data, qsizetype size)
{
    return MarkupScan<Unit>(data, size).crowdedTag();
}

// The value of encoding="…" in an XML declaration's text, when it has one.
std::optional<QString> declaredEncoding(QStringView declaration)
{
    const QStringView key = u"encoding";
    qsizetype i = declaration.indexOf(key);
    while (i >= 0) {
        qsizetype k = i + key.size();
        while (k < declaration.size() && isBlank(declaration[k].unicode()))
            ++k;
        if (k < declaration.size() && declaration[k] == u'=' &&
            (i == 0 || isBlank(declaration[i - 1].unicode()))) {
            ++k;
            while (k < declaration.size() && isBlank(declaration[k].unicode()))
                ++k;
            if (k < declaration.size() && (declaration[k] == u'"' || declaration[k] == u'\'')) {
                const qsizetype end = declaration.indexOf(declaration[k], k + 1);
                if (end > k)
                    return declaration.sliced(k + 1, end - k - 1).toString();
            }
            return std::nullopt;
        }
        i = declaration.indexOf(key, i + 1);
    }
    return std::nullopt;
}

// The XML declaration at the start of a text, without its "<?xml" and "?>".
QByteArrayView xmlDeclaration(QByteArrayView text)
{
    if (text.size() < 6 || !text.startsWith("<?xml") || !isBlank(char16_t(uchar(text[5]))))
        return {};
    const qsizetype end = text.indexOf("?>");
    return end < 0 ? QByteArrayView() : text.sliced(5, end - 5);
}

QStringView xmlDeclaration(QStringView text)
{
    if (text.size() < 6 || !text.startsWith(QLatin1StringView("<?xml")) || !isBlank(text[5].unicode()))
        return {};
    const qsizetype end = text.indexOf(QLatin1StringView("?>"));
    return end < 0 ? QStringView() : text.sliced(5, end - 5);
}

// What the reader is given: the bytes themselves when it reads them in an
// encoding where each ASCII character is its own byte (UTF-8, Latin-1), the
// text decoded here otherwise (UTF-16, UTF-32), which it then takes as it is.
// The encoding is chosen as the reader would: from the first bytes (a byte
// order mark, or "<" in UTF-16 or UTF-32), unless the declaration names one.
struct ReaderInput
{
    bool decoded = false;
    QString text;
};

ReaderInput readerInput(const QByteArray &bytes)
{
    using Encoding = QStringConverter::Encoding;
    const auto asciiBytes = [](Encoding e) {
        return e == Encoding::Utf8 || e == Encoding::Latin1 || e == Encoding::System;
    };
    Encoding encoding = QStringConverter::encodingForData(bytes, u'<').value_or(Encoding::Utf8);
    ReaderInput input;
    std::optional<QString> named;
    if (asciiBytes(encoding)) {
        QByteArrayView start(bytes);
        if (start.startsWith("\xEF\xBB\xBF"))
            start = start.sliced(3);
        named = declaredEncoding(QString::fromLatin1(xmlDeclaration(start)));
    } else {
        input.decoded = true;
        input.text = QStringDecoder(encoding).decode(bytes);
        named = declaredEncoding(xmlDeclaration(QStringView(input.text)));
    }
    // An encoding the reader does not know: it refuses the declaration, before any element.
    const std::optional<Encoding> declared =
        named ? QStringConverter::encodingForName(named->toLatin1().constData()) : std::nullopt;
    if (declared && *declared != encoding) {
        input.decoded = !asciiBytes(*declared);
        input.text = input.decoded ? QString(QStringDecoder(*declared).decode(bytes)) : QString();
    }
    return input;
}

qsizetype lineAt(QStringView text, qsizetype index)
{
    return text.first(index).count(u'\n') + 1;
}

qsizetype lineAt(QByteArrayView bytes, qsizetype index)
{
    return bytes.first(index).count('\n') + 1;
}

std::optional<double> elevation(QStringView text)
{
    const std::optional<double> metres = number(text);
    if (!metres || *metres < LowestElevation || *metres > HighestElevation)
        return std::nullopt;
    return metres;
}

// The children that count are those in the namespace of the root (GPX 1.0
// and 1.1 each have their own); extensions in other namespaces are skipped.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : xml(bytes) {}
    explicit Reader(const QString &text) : xml(text) {}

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
                point.elevation = elevation(text());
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
                    sequence.points.append(std::move(*p));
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
                    doc.waypoints.append(std::move(*p));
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
                doc.tracks.append(std::move(track));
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

namespace {

// The line of the first tag with more attributes than any GPX element has, if any.
std::optional<qint64> crowdedTagLine(const ReaderInput &input, const QByteArray &bytes)
{
    const qsizetype crowded =
        input.decoded ? crowdedTag(reinterpret_cast<const char16_t *>(input.text.utf16()), input.text.size())
                      : crowdedTag(bytes.constData(), bytes.size());
    if (crowded < 0)
        return std::nullopt;
    return input.decoded ? lineAt(QStringView(input.text), crowded) : lineAt(QByteArrayView(bytes), crowded);
}

} // namespace

ParseResult parseGpx(const QByteArray &bytes)
{
    ParseResult result;
    using Problem = ParseResult::Problem;
    if (bytes.trimmed().isEmpty()) {
        result.problem = Problem::Empty;
        return result;
    }

    // Counted before the reader sees them: it would spend minutes on a crowded tag.
    const ReaderInput input = readerInput(bytes);
    if (const std::optional<qint64> line = crowdedTagLine(input, bytes)) {
        result.problem = Problem::Damaged;
        result.line = *line;
        return result;
    }

    std::optional<Reader> readerHolder;
    if (input.decoded)
        readerHolder.emplace(input.text);
    else
        readerHolder.emplace(bytes);
    Reader &reader = *readerHolder;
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
