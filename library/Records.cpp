// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Records.h"

#include "core/TextValues.h"

#include <cmath>

namespace library {

namespace {

constexpr char16_t TypographicQuote = 0x201D; // byte 0x94

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The format has no escape for a quote: parseRecord ends a quoted field at the next one, and a
// line break would cut the record in two. Both are replaced here, and reading does not turn them
// back.
QString fieldText(const Field &field)
{
    QString text = field.text;
    text.replace(QLatin1Char('"'), QChar(TypographicQuote));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QByteArrayView trimmedBlanks(QByteArrayView bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isBlank(bytes[begin]))
        ++begin;
    while (end > begin && isBlank(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}

} // namespace

Field Field::textField(QString text)
{
    return Field{std::move(text), true};
}

Field Field::numberField(double value)
{
    return Field{plainNumber(value), false};
}

double Field::number() const
{
    return core::numericValue(text);
}

QString plainNumber(double value)
{
    // Infinities and NaN have no plain decimal form and become 0; the test against 0.0 also
    // catches negative zero, which would print as "-0".
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    // The fewest digits that read back as the same double, without exponent: 0.1 stays "0.1" and
    // 310000 stays "310000".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QByteArray encodeRecord(const Record &record)
{
    QByteArray line;
    for (qsizetype i = 0; i < record.size(); ++i) {
        if (i > 0)
            line.append(',');
        const Field &field = record[i];
        const QString text = fieldText(field);
        // Quotes keep what parseRecord would otherwise lose: a comma would split the field, and
        // outer blanks of a bare field are trimmed. So 12 is written bare, but a,b is written
        // "a,b".
        const bool quote =
            field.quoted || text != field.text || text.contains(QLatin1Char(',')) || text.trimmed() != text;
        if (quote) {
            line.append('"');
            line.append(toWindows1252(text));
            line.append('"');
        } else {
            line.append(toWindows1252(text));
        }
    }
    line.append("\r\n");
    return line;
}

QByteArray encodeRecords(const QList<Record> &records)
{
    QByteArray bytes;
    for (const Record &record : records)
        bytes.append(encodeRecord(record));
    return bytes;
}

Record parseRecord(QByteArrayView line)
{
    Record record;
    // A blank line gives no field at all, unlike a line holding only "", which gives one empty
    // field; parseRecords relies on this to drop blank lines.
    if (trimmedBlanks(line).isEmpty())
        return record;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i < n && line[i] == '"') {
            qsizetype close = i + 1;
            while (close < n && line[close] != '"')
                ++close;
            record.append(Field{fromWindows1252(line.sliced(i + 1, close - i - 1)), true});
            // A quote that is never closed takes the rest of the line as its field, and i stops at
            // n instead of one past it.
            i = close < n ? close + 1 : n;
            while (i < n && line[i] != ',')
                ++i; // stray characters after the closing quote
        } else {
            const qsizetype start = i;
            while (i < n && line[i] != ',')
                ++i;
            record.append(Field{fromWindows1252(trimmedBlanks(line.sliced(start, i - start))), false});
        }
        if (i >= n)
            break;
        ++i; // the comma; a comma at the end of the line announces one empty field
    }
    return record;
}

QList<Record> parseRecords(QByteArrayView bytes, qsizetype maxRecords)
{
    QList<Record> records;
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    // A negative maxRecords sets no limit; blank lines do not count towards one.
    while (start < n && (maxRecords < 0 || records.size() < maxRecords)) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        Record record = parseRecord(bytes.sliced(start, end - start));
        if (!record.isEmpty())
            records.append(std::move(record));
        // A CR and LF pair is one line end, and either character alone is one as well.
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return records;
}

QByteArray lineEndBefore(QByteArrayView fileBytes)
{
    // Empty content has no line to close; a line end here would start the file with a blank line.
    if (fileBytes.isEmpty() || fileBytes.endsWith('\n') || fileBytes.endsWith('\r'))
        return QByteArray();
    return QByteArrayLiteral("\r\n");
}

} // namespace library
