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

using core::MessageService;

const QString Separator = QStringLiteral(" : ");
const QString LineFeed = QStringLiteral("\n");

QString twoDigits(double number)
{
    return core::formatNumber(number, u"00", QLocale::c());
}

void showFailure(MessageService &messages, const QString &error, const QString &consequence, bool restored)
{
    QString text = error + LineFeed + consequence;
    if (!restored)
        text +=
            LineFeed + QStringLiteral("Les fichiers de la bibliothèque n'ont pas pu être remis en l'état.");
    messages.message(
        MessageService::Box{text, MessageService::Buttons::Ok, {}, MessageService::Icon::Exclamation, {}});
}

// A list file rewritten without records does not exist.
void rewriteList(LibrarySwitch &change, const QString &name, const QList<Record> &records)
{
    if (records.isEmpty())
        change.remove(name);
    else
        change.replace(name, encodeRecords(records));
}

// The profile a list line or record stands for: the number it holds, so that
// lists that disagree are paired by number and not by place; a damaged number
// falls back to the numbering rule for its place (from 0).
int profileNumber(double number, qsizetype place)
{
    if (std::isfinite(number) && number >= 2 && number < 1e6 && number == std::trunc(number))
        return int(number);
    return int(std::min<qsizetype>(place, 1'000'000)) + 2;
}

QStringList pointsOrNothing(core::FileStore &files, double number, const QLocale &locale)
{
    return pointLines(files, number, locale).value_or(QStringList());
}

} // namespace

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.sliced(i);
}

namespace {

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

} // namespace

DeletionResult deleteProfile(core::FileStore &files, core::MessageService &messages,
                             const QStringList &shownIndexLines, const QStringList &shownNameLines,
                             int position)
{
    DeletionResult result;
    if (position < 0 || position >= shownIndexLines.size())
        return result;
    result.number = profileNumber(lineNumber(shownIndexLines[position]), position);
    const QString profile = QStringLiteral("Profil ") + QString::number(result.number);

    const auto answer = messages.message(MessageService::Box{
        QStringLiteral("Voulez-vous supprimer cet itinéraire : ") + profile, MessageService::Buttons::YesNo,
        QStringLiteral(" Suppression de fichier"), MessageService::Icon::None, MessageService::Answer::Yes});
    if (answer != MessageService::Answer::Yes) {
        messages.message(MessageService::Box{QStringLiteral(" Suppression du fichier ") + profile +
                                                 QStringLiteral(" annulée !"),
                                             MessageService::Buttons::Ok,
                                             {},
                                             MessageService::Icon::None,
                                             {}});
        return result;
    }

    // The lists as they are under the lock, with the chosen profile found again
    // by its number and name: another tracelia may have changed them meanwhile.
    const core::StoreLock lock(files);
    QString refusal = lock.held() ? QString() : busyLibraryMessage();
    std::optional<Listing> now;
    if (refusal.isEmpty())
        now = readListingForChange(files, refusal);
    const int found =
        now ? findChosen(*now, result.number, nameOf(shownNameLines, result.number, position)) : -1;
    if (now && found < 0)
        refusal = changedLibraryMessage();
    if (!refusal.isEmpty()) {
        showFailure(messages, refusal,
                    QStringLiteral("Le ") + profile + QStringLiteral(" n'a pas été supprimé !"), true);
        result.outcome = DeletionResult::Outcome::Failed;
        return result;
    }
    const QStringList &indexLines = now->indexLines;
    const QStringList &nameLines = now->nameLines;
    position = found;

    QHash<int, QString> names;
    for (qsizetype j = 0; j < nameLines.size(); ++j) {
        const int number = profileNumber(lineNumber(nameLines[j]), j);
        if (!names.contains(number))
            names.insert(number, lineTail(nameLines[j]));
    }
    QList<int> formerNumbers; // of the profiles left, in list order
    int k = 1;
    for (int i = 0; i < indexLines.size(); ++i) {
        if (i == position)
            continue;
        ++k;
        const int number = profileNumber(lineNumber(indexLines[i]), i);
        formerNumbers.append(number);
        result.indexLines.append(twoDigits(k) + Separator + twoDigitText(lineTail(indexLines[i])));
        result.nameLines.append(twoDigits(k) + Separator + twoDigitText(names.value(number)));
    }

    QList<Record> indexRecords;
    k = 1;
    for (const QString &line : std::as_const(result.indexLines))
        indexRecords.append({Field::textField(twoDigits(++k)), Field::textField(lineTail(line))});
    QList<Record> nameRecords;
    for (const QString &line : std::as_const(result.nameLines))
        nameRecords.append(
            {Field::numberField(lineNumber(line)), Field::textField(withoutLeadingBlanks(lineTail(line)))});

    // The lists and the points files switch together: each profile left takes
    // number 2, 3, … in list order, its points file following it; the removed
    // one's file and those no number reaches any more go. A missing points
    // file stays missing under its new number.
    LibrarySwitch change;
    rewriteList(change, indexFileName(), indexRecords);
    rewriteList(change, nameFileName(), nameRecords);
    QSet<int> gone{result.number};
    for (qsizetype i = 0; i < formerNumbers.size(); ++i)
        gone.insert(formerNumbers[i]);
    QString unreadable;
    for (qsizetype i = 0; i < formerNumbers.size() && unreadable.isEmpty(); ++i) {
        const int number = int(i) + 2;
        gone.remove(number);
        if (formerNumbers[i] == number)
            continue;
        const QString from = profileFileName(formerNumbers[i]);
        std::optional<QByteArray> points;
        if (files.exists(from) && !(points = files.read(from)))
            unreadable = from;
        if (points)
            change.replace(profileFileName(number), *points);
        else
            change.remove(profileFileName(number));
    }
    QList<int> left = gone.values();
    std::sort(left.begin(), left.end());
    for (const int number : std::as_const(left))
        change.remove(profileFileName(number));
    const bool made = unreadable.isEmpty() && change.commit(files);
    if (!made) {
        const QString error = unreadable.isEmpty()
                                  ? change.error()
                                  : QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(unreadable);
        showFailure(messages, error,
                    QStringLiteral("Le ") + profile + QStringLiteral(" n'a pas été supprimé !"),
                    change.restored());
        result.outcome = DeletionResult::Outcome::Failed;
        result.indexLines.clear();
        result.nameLines.clear();
        return result;
    }
    result.outcome = DeletionResult::Outcome::Deleted;
    return result;
}

RenameResult renameProfile(core::FileStore &files, core::MessageService &messages, const QString &line,
                           int position, bool renamingAllowed,
                           const std::function<void(const QStringList &)> &showPoints, const QLocale &locale)
{
    RenameResult result;
    showPoints(pointsOrNothing(files, lineNumber(line), locale));
    if (!renamingAllowed)
        return result;

    const int n = profileNumber(lineNumber(line), position);
    const QString title = QStringLiteral("Tracelia 2001");
    if (messages
            .input(MessageService::Input{
                QStringLiteral("Changer le nom de l'itinéraire n°  "), title, QString::number(n), {}, false})
            .isEmpty())
        return result;
    showPoints(pointsOrNothing(files, n, locale));
    const QString newName = messages.input(MessageService::Input{
        QStringLiteral("Itinéraire n° ") + QString::number(n) + QStringLiteral(" ->   Autre nom ?"),
        title,
        QStringLiteral(" ? ? ? ? ? ? "),
        {},
        false});
    if (newName.isEmpty())
        return result;

    const auto failWith = [&](const QString &error, bool restored) {
        showFailure(messages, error, QStringLiteral("Le nom de l'itinéraire n'a pas été changé !"), restored);
        result.outcome = RenameResult::Outcome::Failed;
        return result;
    };

    const core::StoreLock lock(files);
    if (!lock.held())
        return failWith(busyLibraryMessage(), true);
    // The backup is the way back from a renaming: without it nothing is changed.
    const std::optional<QByteArray> names =
        files.exists(nameFileName()) ? files.read(nameFileName()) : std::nullopt;
    if (!names)
        return failWith(QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(nameFileName()), true);
    if (!files.write(renameBackupName(), *names))
        return failWith(QStringLiteral("Le fichier %1 n'a pas pu être écrit.").arg(renameBackupName()), true);
    result.backupMade = true;

    // The record renamed is the one of that number, wherever it stands.
    const QList<Record> records = parseRecords(*names);
    qsizetype renamed = -1;
    for (qsizetype k = 0; k < records.size() && renamed < 0; ++k) {
        if (profileNumber(records[k].value(0).number(), k) == n)
            renamed = k;
    }
    // Another tracelia may have renamed or removed it since the list was read.
    if (renamed < 0 || records[renamed].value(1).text != lineTail(line))
        return failWith(changedLibraryMessage(), true);
    for (qsizetype k = 0; k < records.size(); ++k) {
        const Record &record = records[k];
        const QString stored = record.size() > 1 ? record[1].text : QString();
        result.workLines.append(listField(record.value(0)) + Separator + (k == renamed ? newName : stored));
    }

    QList<Record> rewritten;
    for (const QString &work : std::as_const(result.workLines)) {
        const QString number = twoDigits(lineNumber(work));
        const QString name = withoutLeadingBlanks(lineTail(work));
        rewritten.append({Field::textField(number), Field::textField(name)});
    }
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
