#include "library/LibraryFiles.h"

#include "core/NumberFormat.h"
#include "core/TextValues.h"

#include <cmath>

namespace library {

namespace {

const QString Separator = QStringLiteral(" : ");

// The value of a text that is wholly a plain number ("7", " 12", "1.5").
std::optional<double> plainValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QList<Record> readList(core::FileStore &files, const QString &name)
{
    const std::optional<QByteArray> bytes = files.read(name);
    return bytes ? parseRecords(*bytes) : QList<Record>();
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

Listing readListing(core::FileStore &files)
{
    Listing listing;
    for (const Record &record : readList(files, indexFileName()))
        listing.indexLines.append(indexLine(record));
    for (const Record &record : readList(files, nameFileName()))
        listing.nameLines.append(nameLine(record));
    return listing;
}

std::optional<Listing> readListingForChange(core::FileStore &files, QString &error)
{
    Listing listing;
    QStringList *lines[2] = {&listing.indexLines, &listing.nameLines};
    const QString names[2] = {indexFileName(), nameFileName()};
    for (int i = 0; i < 2; ++i) {
        if (!files.exists(names[i]))
            continue;
        const std::optional<QByteArray> bytes = files.read(names[i]);
        if (!bytes) {
            error = QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(names[i]);
            return std::nullopt;
        }
        for (const Record &record : parseRecords(*bytes))
            lines[i]->append(i == 0 ? indexLine(record) : nameLine(record));
    }
    return listing;
}

Listing readListingWithBackups(core::FileStore &files)
{
    Listing listing;
    if (files.exists(indexFileName()))
        files.copy(indexFileName(), indexBackupName()); // a backup that fails changes nothing listed
    for (const Record &record : readList(files, indexFileName()))
        listing.indexLines.append(indexLine(record));
    if (files.exists(nameFileName()))
        files.copy(nameFileName(), nameBackupName());
    for (const Record &record : readList(files, nameFileName()))
        listing.nameLines.append(nameLine(record));
    return listing;
}

QString displayText(const Field &field, const QLocale &locale)
{
    const std::optional<double> value = plainValue(field.text);
    return value ? core::generalNumber(*value, locale) : field.text;
}

PickedProfile pickProfile(core::FileStore &files, const QString &line, const QLocale &locale)
{
    PickedProfile picked;
    picked.fileName = profileFileName(lineNumber(line));
    const double rows = lineRows(line);
    // A damaged row count still gives a grid the route tables can hold.
    picked.rows = std::isfinite(rows) ? int(std::clamp(std::floor(rows), 1.0, double(MaxRows))) : 1;
    if (!files.exists(picked.fileName))
        return picked;
    const std::optional<QByteArray> bytes = files.read(picked.fileName);
    if (!bytes)
        return picked;
    picked.found = true;
    for (const Record &record : parseRecords(*bytes, picked.rows - 1)) {
        picked.cells.append({fieldAt(record, 0).text, displayText(fieldAt(record, 1), locale),
                             displayText(fieldAt(record, 2), locale)});
    }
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

QByteArray withRecordAdded(const QByteArray &bytes, const QByteArray &record)
{
    if (bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r'))
        return bytes + record;
    return bytes + "\r\n" + record;
}

QString listRefusal(const QString &name, std::optional<qint64> size, const QByteArray *bytes)
{
    if (size && *size > MaxListBytes)
        return QStringLiteral("Le fichier %1 est trop grand pour une liste de la bibliothèque "
                              "(plus de 4 Mo) : il n'a pas été lu, et il est laissé tel quel.")
            .arg(name);
    if (bytes && parseRecords(*bytes, MaxListRecords + 1).size() > MaxListRecords)
        return QStringLiteral("Le fichier %1 compte plus de 10 000 lignes, trop pour une liste de la "
                              "bibliothèque : il n'a pas été lu, et il est laissé tel quel.")
            .arg(name);
    return QString();
}

std::optional<Listing> readListingWithinLimits(core::FileStore &files, QString &refusal)
{
    Listing listing;
    QStringList *lines[2] = {&listing.indexLines, &listing.nameLines};
    const QString names[2] = {indexFileName(), nameFileName()};
    for (int i = 0; i < 2; ++i) {
        const std::optional<qint64> size = files.size(names[i]);
        if (!size)
            continue;
        refusal = listRefusal(names[i], size, nullptr);
        if (!refusal.isEmpty())
            return std::nullopt;
        const std::optional<QByteArray> bytes = files.read(names[i]);
        if (!bytes)
            continue; // unreadable lists empty, as missing
        const QList<Record> records = parseRecords(*bytes, MaxListRecords + 1);
        if (records.size() > MaxListRecords) {
            refusal = listRefusal(names[i], size, &*bytes);
            return std::nullopt;
        }
        lines[i]->reserve(records.size());
        for (const Record &record : records)
            lines[i]->append(i == 0 ? indexLine(record) : nameLine(record));
    }
    return listing;
}

QString listingRefusal(core::FileStore &files)
{
    for (const QString &name : {indexFileName(), nameFileName()}) {
        const std::optional<qint64> size = files.size(name);
        if (!size)
            continue;
        QString refusal = listRefusal(name, size, nullptr);
        if (refusal.isEmpty()) {
            const std::optional<QByteArray> bytes = files.read(name);
            refusal = listRefusal(name, size, bytes ? &*bytes : nullptr);
        }
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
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

QString busyLibraryMessage()
{
    return QStringLiteral("La bibliothèque est en cours de modification par un autre programme Tracelia : "
                          "réessayez dans un instant.");
}

QString changedLibraryMessage()
{
    return QStringLiteral(
        "La bibliothèque a été modifiée par un autre programme Tracelia : l'itinéraire "
        "choisi n'est plus celui de la liste. Relisez la liste et choisissez-le à nouveau.");
}

} // namespace library
