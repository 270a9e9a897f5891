#include "library/LibraryFiles.h"

#include "core/NumberFormat.h"
#include "core/TextValues.h"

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

// One list file as read: nothing read when it is missing or, outside a
// change, unreadable.
struct ListFile
{
    bool read = false;
    QByteArray bytes;
    QList<Record> records;
};

// The list file, or the French reason it is not listed.
QString readList(core::FileStore &files, const QString &name, ListReading how, ListFile &list)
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
    std::optional<QByteArray> bytes = std::move(read.bytes);
    list.records = parseRecords(*bytes, MaxListRecords + 1);
    if (list.records.size() > MaxListRecords)
        return QStringLiteral("Le fichier %1 compte plus de %2 lignes, trop pour une liste de la "
                              "bibliothèque : il n'a pas été lu, et il est laissé tel quel.")
            .arg(name, withThousandBlanks(MaxListRecords));
    list.read = true;
    list.bytes = *std::move(bytes);
    return QString();
}

} // namespace

std::optional<StoredLists> readLists(core::FileStore &files, ListReading how, QString &error)
{
    ListFile index;
    ListFile names;
    error = readList(files, indexFileName(), how, index);
    if (error.isEmpty())
        error = readList(files, nameFileName(), how, names);
    if (!error.isEmpty())
        return std::nullopt;
    if (how == ListReading::WithBackups) {
        // A backup that fails changes nothing listed.
        if (index.read)
            files.write(indexBackupName(), index.bytes);
        if (names.read)
            files.write(nameBackupName(), names.bytes);
    }
    return StoredLists{index.bytes, names.bytes, index.records, names.records};
}

Listing listingOf(const StoredLists &lists)
{
    Listing listing;
    listing.indexLines.reserve(lists.indexRecords.size());
    for (const Record &record : lists.indexRecords)
        listing.indexLines.append(indexLine(record));
    listing.nameLines.reserve(lists.nameRecords.size());
    for (const Record &record : lists.nameRecords)
        listing.nameLines.append(nameLine(record));
    return listing;
}

std::optional<Listing> readListing(core::FileStore &files, QString &error, ListReading how)
{
    const std::optional<StoredLists> lists = readLists(files, how, error);
    if (!lists)
        return std::nullopt;
    return listingOf(*lists);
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
