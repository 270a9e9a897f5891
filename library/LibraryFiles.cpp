// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryFiles.h"

#include "core/NumberFormat.h"
#include "core/TextValues.h"

#include <algorithm>
#include <cmath>

namespace library {

namespace {

const QString Separator = QStringLiteral(" : ");
const QString LineFeed = QStringLiteral("\n");

// The value of a text that is wholly a plain number ("7", " 12", "1.5").
std::optional<double> plainValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Field fieldAt(const Record &record, qsizetype i)
{
    return i < record.size() ? record[i] : Field{};
}

} // namespace

QString indexFileName()
{
    return QStringLiteral("totprf");
}

QString nameFileName()
{
    return QStringLiteral("nomprofi");
}

QString indexBackupName()
{
    return QStringLiteral("tmptot");
}

QString nameBackupName()
{
    return QStringLiteral("tmpnom");
}

QString renameBackupName()
{
    return QStringLiteral("tmpnom2");
}

QString profileFileName(double number)
{
    return QStringLiteral("profil") + plainNumber(number);
}

QString listField(const Field &field)
{
    const std::optional<double> value = plainValue(field.text);
    return value ? core::formatNumber(*value, u"00", QLocale::c()) : field.text;
}

QString indexLine(const Record &record)
{
    return listField(fieldAt(record, 0)) + Separator + listField(fieldAt(record, 1));
}

QString nameLine(const Record &record)
{
    return listField(fieldAt(record, 0)) + Separator + fieldAt(record, 1).text;
}

QString lineHead(const QString &line)
{
    const qsizetype at = line.indexOf(Separator);
    return at < 0 ? line : line.first(at);
}

QString lineTail(const QString &line)
{
    const qsizetype at = line.indexOf(Separator);
    return at < 0 ? QString() : line.sliced(at + Separator.size());
}

double lineNumber(const QString &line)
{
    return core::numericValue(lineHead(line));
}

double lineRows(const QString &line)
{
    return core::numericValue(lineTail(line));
}

QString twoDigitText(const QString &text)
{
    const std::optional<double> value = plainValue(text);
    // A number with decimals keeps them: "00" would round them away.
    if (!value || *value != std::trunc(*value))
        return text;
    return core::formatNumber(*value, u"00", QLocale::c());
}

namespace {

// "10 000": thousands set apart by a blank, as the messages write them.
QString withThousandBlanks(qint64 value)
{
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return digits;
}

// The bytes of a list file, left empty when it is missing or, outside a
// change, unreadable; the French reason when it is not listed.
QString readListBytes(core::FileStore &files, const QString &name, ListReading how,
                      std::optional<QByteArray> &bytes)
{
    // Bounded and for regular files only: a pipe or a device in the list's place would
    // hold the window for ever.
    core::FileRead read = files.readBounded(name, MaxListBytes);
    switch (read.problem) {
    case core::FileRead::Problem::None:
        break;
    case core::FileRead::Problem::Missing:
        return QString();
    case core::FileRead::Problem::TooBig:
        return QStringLiteral("Le fichier %1 est trop grand pour une liste de la bibliothèque "
                              "(plus de %2 Mo) : il n'a pas été lu, et il est laissé tel quel.")
            .arg(name)
            .arg(MaxListMegabytes);
    case core::FileRead::Problem::NotRegularFile:
        return core::readProblemText(name, read, MaxListBytes);
    case core::FileRead::Problem::Unreadable:
        return how == ListReading::ForChange ? core::readProblemText(name, read, MaxListBytes) : QString();
    }
    bytes = std::move(read.bytes);
    return QString();
}

QString tooManyRecords(const QString &name)
{
    return QStringLiteral("Le fichier %1 compte plus de %2 lignes, trop pour une liste de la "
                          "bibliothèque : il n'a pas été lu, et il est laissé tel quel.")
        .arg(name, withThousandBlanks(MaxListRecords));
}

void writeBackups(core::FileStore &files, const std::optional<QByteArray> &index,
                  const std::optional<QByteArray> &names)
{
    // A backup that fails changes nothing listed.
    if (index)
        files.write(indexBackupName(), *index);
    if (names)
        files.write(nameBackupName(), *names);
}

enum class ListKind
{
    Index,
    Names,
};

// Digits a double holds exactly: such a number needs no conversion to be shown.
constexpr qsizetype MaxPlainDigits = 15;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of a field of 1 to MaxPlainDigits digits at `at`, bare or
// between double quotes, with `at` moved past it; empty for any other field.
QByteArrayView digitsField(QByteArrayView line, qsizetype &at)
{
    const bool quoted = at < line.size() && line[at] == '"';
    const qsizetype begin = at + (quoted ? 1 : 0);
    qsizetype end = begin;
    while (end < line.size() && isDigit(line[end]))
        ++end;
    if (end == begin || end - begin > MaxPlainDigits)
        return {};
    if (quoted && (end == line.size() || line[end++] != '"'))
        return {};
    at = end;
    return line.sliced(begin, end - begin - (quoted ? 1 : 0));
}

// Digits as listField shows their number: without the zeros before them, at least two.
QByteArrayView shownDigits(QByteArrayView digits, char (&twoDigits)[2])
{
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == '0')
        ++first;
    if (digits.size() - first >= 2)
        return digits.sliced(first);
    twoDigits[0] = '0';
    twoDigits[1] = first < digits.size() ? digits[first] : '0';
    return QByteArrayView(twoDigits, 2);
}

// A record line as the program writes it ("12,7", "12,\"name\"", the numbers
// also quoted) goes straight into its list line; false for any other line,
// which the record rules read.
bool appendUsualLine(QByteArrayView line, ListKind kind, ListLines &lines)
{
    qsizetype at = 0;
    const QByteArrayView number = digitsField(line, at);
    if (number.isEmpty() || at == line.size() || line[at] != ',')
        return false;
    ++at;
    QByteArrayView tail;
    char tailDigits[2];
    if (kind == ListKind::Index) {
        const QByteArrayView rows = digitsField(line, at);
        if (rows.isEmpty() || at != line.size())
            return false;
        tail = shownDigits(rows, tailDigits);
    } else {
        // The name between its quotes, which end the line: its bytes as they are.
        if (line.size() - at < 2 || line[at] != '"' || line.back() != '"')
            return false;
        tail = line.sliced(at + 1, line.size() - at - 2);
        if (tail.contains('"'))
            return false;
    }
    char numberDigits[2];
    char head[MaxPlainDigits + 3];
    const QByteArrayView shown = shownDigits(number, numberDigits);
    std::copy(shown.begin(), shown.end(), head);
    std::copy_n(" : ", 3, head + shown.size());
    lines.append(QByteArrayView(head, shown.size() + 3), tail);
    return true;
}

// The list lines of a list file, in one pass over its bytes, with the line
// ends and blank lines of parseRecords. False past maxLines records.
bool readListLines(QByteArrayView bytes, ListKind kind, qsizetype maxLines, ListLines &lines)
{
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArrayView line = bytes.sliced(start, end - start);
        if (!appendUsualLine(line, kind, lines)) {
            const Record record = parseRecord(line);
            // Every character of the line comes from the file's bytes: it has its byte.
            if (!record.isEmpty())
                lines.append(toWindows1252(kind == ListKind::Index ? indexLine(record) : nameLine(record)));
        }
        if (lines.size() > maxLines)
            return false;
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    lines.squeeze();
    return true;
}

} // namespace

std::optional<StoredLists> readLists(core::FileStore &files, ListReading how, QString &error)
{
    StoredLists lists;
    std::optional<QByteArray> bytes[2];
    const QString names[2] = {indexFileName(), nameFileName()};
    QList<Record> *records[2] = {&lists.indexRecords, &lists.nameRecords};
    for (int i = 0; i < 2; ++i) {
        error = readListBytes(files, names[i], how, bytes[i]);
        if (!error.isEmpty())
            return std::nullopt;
        if (!bytes[i])
            continue;
        *records[i] = parseRecords(*bytes[i], MaxListRecords + 1);
        if (records[i]->size() > MaxListRecords) {
            error = tooManyRecords(names[i]);
            return std::nullopt;
        }
    }
    if (how == ListReading::WithBackups)
        writeBackups(files, bytes[0], bytes[1]);
    lists.indexBytes = bytes[0].value_or(QByteArray());
    lists.nameBytes = bytes[1].value_or(QByteArray());
    return lists;
}

std::optional<ListingText> readListingText(core::FileStore &files, QString &error, ListReading how)
{
    ListingText listing;
    std::optional<QByteArray> bytes[2];
    const QString names[2] = {indexFileName(), nameFileName()};
    const ListKind kinds[2] = {ListKind::Index, ListKind::Names};
    ListLines *lines[2] = {&listing.indexLines, &listing.nameLines};
    for (int i = 0; i < 2; ++i) {
        error = readListBytes(files, names[i], how, bytes[i]);
        if (!error.isEmpty())
            return std::nullopt;
        if (bytes[i] && !readListLines(*bytes[i], kinds[i], MaxListRecords, *lines[i])) {
            error = tooManyRecords(names[i]);
            return std::nullopt;
        }
        // Only what the window shows is kept.
        if (how != ListReading::WithBackups)
            bytes[i].reset();
    }
    if (how == ListReading::WithBackups)
        writeBackups(files, bytes[0], bytes[1]);
    return listing;
}

std::optional<Listing> readListing(core::FileStore &files, QString &error, ListReading how)
{
    const std::optional<ListingText> text = readListingText(files, error, how);
    if (!text)
        return std::nullopt;
    return Listing{text->indexLines.toStringList(), text->nameLines.toStringList()};
}

QString ListLines::at(qsizetype i) const
{
    return fromWindows1252(QByteArrayView(m_bytes).sliced(m_starts[i], length(i)));
}

qsizetype ListLines::length(qsizetype i) const
{
    const qsizetype end = i + 1 < m_starts.size() ? qsizetype(m_starts[i + 1]) : m_bytes.size();
    return end - m_starts[i];
}

QStringList ListLines::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(at(i));
    return lines;
}

void ListLines::append(QByteArrayView head, QByteArrayView tail)
{
    m_starts.append(quint32(m_bytes.size()));
    m_bytes.append(head);
    m_bytes.append(tail);
}

void ListLines::squeeze()
{
    m_bytes.squeeze();
    m_starts.squeeze();
}

QString displayText(const Field &field, const QLocale &locale)
{
    const std::optional<double> value = plainValue(field.text);
    return value ? core::generalNumber(*value, locale) : field.text;
}

route::Route routeOf(const QList<Record> &records)
{
    const auto value = [](const Field &field) {
        const double number = field.number();
        return std::isfinite(number) ? number : 0.0;
    };
    route::Route route;
    route.points.reserve(records.size());
    for (const Record &record : records)
        route.points.append({fieldAt(record, 0).text, value(fieldAt(record, 1)), value(fieldAt(record, 2))});
    return route;
}

QList<Record> pointRecords(const route::Route &route)
{
    QList<Record> records;
    records.reserve(route.size());
    for (const route::RoutePoint &point : route.points)
        records.append({Field::textField(point.name), Field::numberField(point.altitude),
                        Field::numberField(point.legKm)});
    return records;
}

PickedProfile pickProfile(core::FileStore &files, const QString &line)
{
    PickedProfile picked;
    picked.fileName = profileFileName(lineNumber(line));
    const double rows = lineRows(line);
    // A damaged row count still gives a grid the route tables can hold.
    picked.rows = std::isfinite(rows) ? int(std::clamp(std::floor(rows), 1.0, double(MaxRows))) : 1;
    if (!files.exists(picked.fileName))
        return picked;
    // Only its first rows are used, but a damaged one is still read whole.
    const core::FileRead read = files.readBounded(picked.fileName, MaxPointsFileBytes);
    if (!read.ok()) {
        if (read.problem != core::FileRead::Problem::Unreadable)
            picked.error = core::readProblemText(picked.fileName, read, MaxPointsFileBytes);
        return picked;
    }
    picked.found = true;
    picked.route = routeOf(parseRecords(read.bytes, picked.rows - 1));
    return picked;
}

std::optional<QStringList> pointLines(core::FileStore &files, double number, const QLocale &locale)
{
    const std::optional<QByteArray> bytes = files.read(profileFileName(number));
    if (!bytes)
        return std::nullopt;
    QStringList lines;
    for (const Record &record : parseRecords(*bytes)) {
        lines.append(fieldAt(record, 0).text + Separator + displayText(fieldAt(record, 1), locale) +
                     Separator + displayText(fieldAt(record, 2), locale));
    }
    return lines;
}

int newProfileNumber(const QList<Record> &indexRecords, const QList<Record> &nameRecords)
{
    int number = newProfileNumber(indexRecords);
    for (const QList<Record> *records : {&indexRecords, &nameRecords}) {
        for (const Record &record : *records) {
            const double named = fieldAt(record, 0).number();
            if (std::isfinite(named) && named >= 1 && named < 1e6)
                number = std::max(number, int(core::wholePart(named)) + 1);
        }
    }
    return number;
}

int newProfileNumber(const QList<Record> &indexRecords)
{
    if (indexRecords.isEmpty())
        return 2;
    const double last = fieldAt(indexRecords.last(), 0).number();
    if (std::isfinite(last) && last >= 1 && last < 1e6)
        return int(core::wholePart(last)) + 1;
    return int(std::min<qsizetype>(indexRecords.size(), 1'000'000)) + 2;
}

QString listingStamp(core::FileStore &files)
{
    QString stamp;
    for (const QString &name : {indexFileName(), nameFileName()}) {
        const std::optional<qint64> size = files.size(name);
        const std::optional<QDateTime> time = files.modified(name);
        stamp += QString::number(size.value_or(-1)) + u'/' +
                 (time ? time->toString(Qt::ISODateWithMs) : QStringLiteral("-")) + u';';
    }
    return stamp;
}

QString busyLibraryMessage(const core::LockFailure &failure)
{
    if (failure.reason == core::LockFailure::Reason::NotCreated)
        return QStringLiteral("Le verrou de la bibliothèque n'a pas pu être créé : le dossier des données "
                              "est peut-être en lecture seule. Rendez-le modifiable, puis réessayez.");
    if (failure.pid > 0)
        return QStringLiteral("La bibliothèque est en cours de modification par un autre programme Tracelia "
                              "(processus %1 sur la machine %2) : réessayez dans un instant.")
            .arg(failure.pid)
            .arg(failure.host);
    return QStringLiteral("La bibliothèque est en cours de modification par un autre programme Tracelia : "
                          "réessayez dans un instant.");
}

QString changeFailure(const QString &reason, const QString &notMade, bool restored)
{
    QString text = reason + LineFeed + notMade;
    if (!restored)
        text +=
            LineFeed + QStringLiteral("Les fichiers de la bibliothèque n'ont pas pu être remis en l'état.");
    return text;
}

QString changedLibraryMessage()
{
    return QStringLiteral(
        "La bibliothèque a été modifiée par un autre programme Tracelia : l'itinéraire "
        "choisi n'est plus celui de la liste. Relisez la liste et choisissez-le à nouveau.");
}

} // namespace library
