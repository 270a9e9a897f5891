// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordListing.h"

#include "core/NumberFormat.h"
#include "core/Windows1252.h"

#include <QList>

#include <cmath>

namespace fixture {

namespace {

using library::ListReading;

struct Field
{
    QString text;
    bool quoted = false;
};

using Record = QList<Field>;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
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

// Blanks before a field and around an unquoted value are skipped; a quoted
// field ends at the next double quote (or the line's end), what follows it up
// to the next comma is dropped.
Record parseRecord(QByteArrayView line)
{
    Record record;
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
            record.append(Field{core::fromWindows1252(line.sliced(i + 1, close - i - 1)), true});
            i = close < n ? close + 1 : n;
            while (i < n && line[i] != ',')
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && line[i] != ',')
                ++i;
            record.append(Field{core::fromWindows1252(trimmedBlanks(line.sliced(start, i - start))), false});
        }
        if (i >= n)
            break;
        ++i;
    }
    return record;
}

// Lines end at CR LF, LF or CR; a line of blanks only is no record.
QList<Record> parseRecords(QByteArrayView bytes, qsizetype maxRecords)
{
    QList<Record> records;
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n && records.size() < maxRecords) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        Record record = parseRecord(bytes.sliced(start, end - start));
        if (!record.isEmpty())
            records.append(std::move(record));
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return records;
}

Field fieldAt(const Record &record, qsizetype i)
{
    return i < record.size() ? record[i] : Field{};
}

// A field that is wholly a number is shown "00"; any other as it is.
QString listField(const Field &field)
{
    bool ok = false;
    const double value = field.text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return field.text;
    return core::formatNumber(value, u"00", QLocale::c());
}

struct ListFile
{
    bool read = false;
    QByteArray bytes;
    QList<Record> records;
};

QString readList(core::FileStore &files, const QString &name, ListReading how, ListFile &list)
{
    const std::optional<qint64> size = files.size(name);
    if (!size)
        return QString();
    if (*size > library::MaxListBytes)
        return QStringLiteral("Le fichier %1 est trop grand pour une liste de la bibliothèque "
                              "(plus de 4 Mo) : il n'a pas été lu, et il est laissé tel quel.")
            .arg(name);
    std::optional<QByteArray> bytes = files.read(name);
    if (!bytes) {
        return how == ListReading::ForChange ? QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(name)
                                             : QString();
    }
    list.records = parseRecords(*bytes, library::MaxListRecords + 1);
    if (list.records.size() > library::MaxListRecords)
        return QStringLiteral("Le fichier %1 compte plus de 10 000 lignes, trop pour une liste de la "
                              "bibliothèque : il n'a pas été lu, et il est laissé tel quel.")
            .arg(name);
    list.read = true;
    list.bytes = *std::move(bytes);
    return QString();
}

} // namespace

RecordListing recordListing(core::FileStore &files, ListReading how)
{
    RecordListing result;
    ListFile index;
    ListFile names;
    result.error = readList(files, QStringLiteral("totprf"), how, index);
    if (result.error.isEmpty())
        result.error = readList(files, QStringLiteral("nomprofi"), how, names);
    if (!result.error.isEmpty())
        return result;
    if (how == ListReading::WithBackups) {
        if (index.read)
            files.write(QStringLiteral("tmptot"), index.bytes);
        if (names.read)
            files.write(QStringLiteral("tmpnom"), names.bytes);
    }
    const QString separator = QStringLiteral(" : ");
    library::Listing listing;
    for (const Record &record : std::as_const(index.records))
        listing.indexLines.append(listField(fieldAt(record, 0)) + separator + listField(fieldAt(record, 1)));
    for (const Record &record : std::as_const(names.records))
        listing.nameLines.append(listField(fieldAt(record, 0)) + separator + fieldAt(record, 1).text);
    result.listing = listing;
    return result;
}

} // namespace fixture
