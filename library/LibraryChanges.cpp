// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryChanges.h"

#include "core/NumberFormat.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySwitch.h"
#include "library/Records.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace library {

namespace {

const QString Separator = QStringLiteral(" : ");

QString twoDigits(double number)
{
    return core::formatNumber(number, u"00", QLocale::c());
}

QString notRead(const QString &name)
{
    return QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(name);
}

// A list file rewritten without records does not exist.
void rewriteList(LibrarySwitch &change, const QString &name, const QList<Record> &records)
{
    if (records.isEmpty())
        change.remove(name);
    else
        change.replace(name, encodeRecords(records));
}

int profileNumber(double number, qsizetype place)
{
    if (std::isfinite(number) && number >= 2 && number < 1e6 && number == std::trunc(number))
        return int(number);
    return int(std::min<qsizetype>(place, 1'000'000)) + 2;
}

// The name shown for a profile number: the name line of that number, else the
// line in the same place.
QString nameOf(const QStringList &nameLines, int number, int position)
{
    for (qsizetype j = 0; j < nameLines.size(); ++j) {
        if (profileNumber(lineNumber(nameLines[j]), j) == number)
            return lineTail(nameLines[j]);
    }
    return lineTail(nameLines.value(position));
}

// Where the lists on disk now hold the profile of that number and name; -1
// when another program removed, renumbered or renamed it meanwhile.
int findChosen(const Listing &listing, int number, const QString &name)
{
    for (qsizetype i = 0; i < listing.indexLines.size(); ++i) {
        if (profileNumber(lineNumber(listing.indexLines[i]), i) == number)
            return nameOf(listing.nameLines, number, int(i)) == name ? int(i) : -1;
    }
    return -1;
}

// The lists left by a deletion: each profile but the deleted one takes number
// 2, 3, … in list order, with its row count and name.
struct Renumbered
{
    QStringList indexLines;
    QStringList nameLines;
    QList<int> formerNumbers; // of the profiles left, in list order
};

Renumbered renumbered(const Listing &listing, int position)
{
    QHash<int, QString> names;
    for (qsizetype j = 0; j < listing.nameLines.size(); ++j) {
        const int number = profileNumber(lineNumber(listing.nameLines[j]), j);
        if (!names.contains(number))
            names.insert(number, lineTail(listing.nameLines[j]));
    }
    Renumbered left;
    int k = 1;
    for (int i = 0; i < listing.indexLines.size(); ++i) {
        if (i == position)
            continue;
        ++k;
        const int number = profileNumber(lineNumber(listing.indexLines[i]), i);
        left.formerNumbers.append(number);
        left.indexLines.append(twoDigits(k) + Separator + twoDigitText(lineTail(listing.indexLines[i])));
        left.nameLines.append(twoDigits(k) + Separator + twoDigitText(names.value(number)));
    }
    return left;
}

// Both lists rewritten from the renumbered lines.
void rewriteLists(LibrarySwitch &change, const Renumbered &left)
{
    QList<Record> indexRecords;
    int k = 1;
    for (const QString &line : left.indexLines)
        indexRecords.append({Field::textField(twoDigits(++k)), Field::textField(lineTail(line))});
    QList<Record> nameRecords;
    for (const QString &line : left.nameLines)
        nameRecords.append(
            {Field::numberField(lineNumber(line)), Field::textField(withoutLeadingBlanks(lineTail(line)))});
    rewriteList(change, indexFileName(), indexRecords);
    rewriteList(change, nameFileName(), nameRecords);
}

// Each points file follows its profile to its new number; the deleted one's
// file and those no number reaches any more go. A missing points file stays
// missing under its new number. The name of a points file that cannot be read,
// or empty.
QString movePointsFiles(LibrarySwitch &change, core::FileStore &files, const QList<int> &formerNumbers,
                        int deleted)
{
    QSet<int> gone{deleted};
    for (const int number : formerNumbers)
        gone.insert(number);
    for (qsizetype i = 0; i < formerNumbers.size(); ++i) {
        const int number = int(i) + 2;
        gone.remove(number);
        if (formerNumbers[i] == number)
            continue;
        const QString from = profileFileName(formerNumbers[i]);
        std::optional<QByteArray> points;
        if (files.exists(from) && !(points = files.read(from)))
            return from;
        if (points)
            change.replace(profileFileName(number), *points);
        else
            change.remove(profileFileName(number));
    }
    QList<int> left = gone.values();
    std::sort(left.begin(), left.end());
    for (const int number : std::as_const(left))
        change.remove(profileFileName(number));
    return QString();
}

// The lists as they are under the lock, with the chosen profile found again
// (its position in found); nothing, with the reason, when they cannot be read
// or no longer hold it.
std::optional<Listing> listsWithChosen(core::FileStore &files, int number, const QString &name, int &found,
                                       QString &reason)
{
    std::optional<Listing> now = readListing(files, reason, ListReading::ForChange);
    if (!now)
        return std::nullopt;
    found = findChosen(*now, number, name);
    if (found < 0) {
        reason = changedLibraryMessage();
        return std::nullopt;
    }
    return now;
}

} // namespace

int listedProfileNumber(const QString &line, int position)
{
    return profileNumber(lineNumber(line), position);
}

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.sliced(i);
}

DeletionResult deleteProfile(core::FileStore &files, const QStringList &shownIndexLines,
                             const QStringList &shownNameLines, int position)
{
    DeletionResult result;
    const auto failWith = [&](const QString &reason, bool restored) {
        result.error = changeFailure(
            reason, QStringLiteral("Le Profil %1 n'a pas été supprimé !").arg(result.number), restored);
        result.outcome = DeletionResult::Outcome::Failed;
        return result;
    };
    if (position < 0 || position >= shownIndexLines.size())
        return failWith(changedLibraryMessage(), true);
    result.number = listedProfileNumber(shownIndexLines[position], position);

    // Another tracelia may have changed the lists since they were shown.
    const core::StoreLock lock(files);
    if (!lock.held())
        return failWith(busyLibraryMessage(files.lockFailure()), true);
    QString reason;
    int found = -1;
    const std::optional<Listing> now =
        listsWithChosen(files, result.number, nameOf(shownNameLines, result.number, position), found, reason);
    if (!now)
        return failWith(reason, true);

    // The lists and the points files switch together.
    const Renumbered left = renumbered(*now, found);
    LibrarySwitch change;
    rewriteLists(change, left);
    const QString unreadable = movePointsFiles(change, files, left.formerNumbers, result.number);
    if (!unreadable.isEmpty())
        return failWith(notRead(unreadable), true);
    if (!change.commit(files))
        return failWith(change.error(), change.restored());
    result.indexLines = left.indexLines;
    result.nameLines = left.nameLines;
    result.outcome = DeletionResult::Outcome::Deleted;
    return result;
}

namespace {

// The name lines with the new name in the record renamed, and the records
// that rewrite the name file from them.
void renamedLines(const QList<Record> &records, qsizetype renamed, const QString &newName,
                  RenameResult &result, QList<Record> &rewritten)
{
    for (qsizetype k = 0; k < records.size(); ++k) {
        const Record &record = records[k];
        const QString stored = record.size() > 1 ? record[1].text : QString();
        result.workLines.append(listField(record.value(0)) + Separator + (k == renamed ? newName : stored));
    }
    for (const QString &work : std::as_const(result.workLines)) {
        const QString number = twoDigits(lineNumber(work));
        const QString name = withoutLeadingBlanks(lineTail(work));
        rewritten.append({Field::textField(number), Field::textField(name)});
    }
}

} // namespace

RenameResult renameProfile(core::FileStore &files, const QString &line, int position, const QString &newName)
{
    RenameResult result;
    const auto failWith = [&](const QString &reason, bool restored) {
        result.error =
            changeFailure(reason, QStringLiteral("Le nom de l'itinéraire n'a pas été changé !"), restored);
        result.outcome = RenameResult::Outcome::Failed;
        return result;
    };
    const core::StoreLock lock(files);
    if (!lock.held())
        return failWith(busyLibraryMessage(files.lockFailure()), true);
    // The backup is the way back from a renaming: without it nothing is changed.
    const std::optional<QByteArray> names =
        files.exists(nameFileName()) ? files.read(nameFileName()) : std::nullopt;
    if (!names)
        return failWith(notRead(nameFileName()), true);
    if (!files.write(renameBackupName(), *names))
        return failWith(writeFailure(renameBackupName(), files.lastWriteProblem()), true);
    result.backupMade = true;

    // The record renamed is the one of that number, wherever it stands.
    const int number = listedProfileNumber(line, position);
    const QList<Record> records = parseRecords(*names);
    qsizetype renamed = -1;
    for (qsizetype k = 0; k < records.size() && renamed < 0; ++k) {
        if (profileNumber(records[k].value(0).number(), k) == number)
            renamed = k;
    }
    // Another tracelia may have renamed or removed it since the list was read.
    if (renamed < 0 || records[renamed].value(1).text != lineTail(line))
        return failWith(changedLibraryMessage(), true);

    QList<Record> rewritten;
    renamedLines(records, renamed, newName, result, rewritten);
    LibrarySwitch change;
    rewriteList(change, nameFileName(), rewritten);
    if (!change.commit(files))
        return failWith(change.error(), change.restored());

    // The lists show the file as it now reads (a double quote typed in the name
    // is stored as a typographic one).
    for (const Record &record : parseRecords(encodeRecords(rewritten)))
        result.newNameLines.append(nameLine(record));
    result.outcome = RenameResult::Outcome::Renamed;
    return result;
}

} // namespace library
