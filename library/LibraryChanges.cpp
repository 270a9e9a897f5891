#include "library/LibraryChanges.h"

#include "core/NumberFormat.h"
#include "library/FileTransaction.h"
#include "library/LibraryFiles.h"
#include "library/Records.h"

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
void rewriteList(FileTransaction &changes, const QString &name, const QList<Record> &records)
{
    if (records.isEmpty())
        changes.remove(name);
    else
        changes.write(name, encodeRecords(records));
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

DeletionResult deleteProfile(core::FileStore &files, core::MessageService &messages,
                             const QStringList &indexLines, const QStringList &nameLines, int position)
{
    DeletionResult result;
    if (position < 0 || position >= indexLines.size())
        return result;
    result.number = position + 2;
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

    int k = 1;
    for (int i = 0; i < indexLines.size(); ++i) {
        if (i == position)
            continue;
        ++k;
        result.indexLines.append(twoDigits(k) + Separator + twoDigitText(lineTail(indexLines[i])));
        result.nameLines.append(twoDigits(k) + Separator + twoDigitText(lineTail(nameLines.value(i))));
    }

    QList<Record> indexRecords;
    k = 1;
    for (const QString &line : std::as_const(result.indexLines))
        indexRecords.append({Field::textField(twoDigits(++k)), Field::textField(lineTail(line))});
    QList<Record> nameRecords;
    for (const QString &line : std::as_const(result.nameLines))
        nameRecords.append(
            {Field::numberField(lineNumber(line)), Field::textField(withoutLeadingBlanks(lineTail(line)))});

    // The lists first, then the points files: the removed one, and each of the
    // following ones one number down. Missing points files are passed over.
    FileTransaction changes(files);
    rewriteList(changes, indexFileName(), indexRecords);
    rewriteList(changes, nameFileName(), nameRecords);
    changes.remove(profileFileName(result.number));
    const int left = int(result.indexLines.size());
    for (int j = result.number; j <= left + 1 && !changes.failed(); ++j) {
        if (files.exists(profileFileName(j + 1)))
            changes.rename(profileFileName(j + 1), profileFileName(j));
    }
    if (changes.failed()) {
        showFailure(messages, changes.error(),
                    QStringLiteral("Le ") + profile + QStringLiteral(" n'a pas été supprimé !"),
                    changes.rollBack());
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

    const int n = position + 2;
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

    // The backup is the way back from a renaming: without it nothing is changed.
    const std::optional<QByteArray> names =
        files.exists(nameFileName()) ? files.read(nameFileName()) : std::nullopt;
    if (!names)
        return failWith(QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(nameFileName()), true);
    if (!files.write(renameBackupName(), *names))
        return failWith(QStringLiteral("Le fichier %1 n'a pas pu être écrit.").arg(renameBackupName()), true);
    result.backupMade = true;

    const QList<Record> records = parseRecords(*names);
    for (qsizetype k = 1; k <= records.size(); ++k) {
        const Record &record = records[k - 1];
        const QString stored = record.size() > 1 ? record[1].text : QString();
        result.workLines.append(listField(record.value(0)) + Separator + (k + 1 == n ? newName : stored));
    }

    QList<Record> rewritten;
    for (const QString &work : std::as_const(result.workLines)) {
        const QString number = twoDigits(lineNumber(work));
        const QString name = withoutLeadingBlanks(lineTail(work));
        rewritten.append({Field::textField(number), Field::textField(name)});
    }
    FileTransaction changes(files);
    rewriteList(changes, nameFileName(), rewritten);
    if (changes.failed())
        return failWith(changes.error(), changes.rollBack());

    // The lists show the file as it now reads (a double quote typed in the name
    // is stored as a typographic one).
    for (const Record &record : parseRecords(encodeRecords(rewritten)))
        result.newNameLines.append(nameLine(record));
    result.outcome = RenameResult::Outcome::Renamed;
    return result;
}

} // namespace library
