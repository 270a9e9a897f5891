// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibrarySwitch.h"

#include <charconv>

namespace library {

namespace {

const QByteArray Heading = "tracelia journal 1\n";
const QByteArray Ending = "fin\n";

// What a file was before the change: its bytes, or nothing when it was missing.
struct Former
{
    QString name;
    std::optional<QByteArray> bytes;
};

// Only bare library names: a damaged journal must not reach other folders.
bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    }
    return true;
}

QByteArray journalText(const QList<Former> &files)
{
    QByteArray text = Heading;
    for (const Former &file : files) {
        text += file.name.toLatin1() + '\n';
        text += QByteArray::number(file.bytes ? file.bytes->size() : -1) + '\n';
        if (file.bytes)
            text += *file.bytes;
        text += '\n';
    }
    return text + Ending;
}

// A size as the journal writes it: -1 or plain decimal digits, nothing else.
std::optional<qint64> journalNumber(QByteArrayView text)
{
    qint64 value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.isEmpty() || text.startsWith('+') || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The files a whole journal holds; nothing for one that was not written to its end.
std::optional<QList<Former>> parseJournal(const QByteArray &text)
{
    if (!text.startsWith(Heading))
        return std::nullopt;
    QList<Former> files;
    qsizetype at = Heading.size();
    while (QByteArrayView(text).sliced(at) != Ending) {
        const qsizetype nameEnd = text.indexOf('\n', at);
        if (nameEnd < 0)
            return std::nullopt;
        const qsizetype sizeEnd = text.indexOf('\n', nameEnd + 1);
        if (sizeEnd < 0)
            return std::nullopt;
        Former file{QString::fromLatin1(text.sliced(at, nameEnd - at)), {}};
        const std::optional<qint64> size =
            journalNumber(QByteArrayView(text).sliced(nameEnd + 1, sizeEnd - nameEnd - 1));
        if (!size || *size < -1 || !isPlainName(file.name))
            return std::nullopt;
        at = sizeEnd + 1;
        // The bytes and their line end must be there; compared without adding
        // to the size read, which may be as large as a number goes.
        if (*size >= 0) {
            if (*size >= text.size() - at)
                return std::nullopt;
            file.bytes = text.sliced(at, qsizetype(*size));
            at += qsizetype(*size);
        }
        if (at >= text.size() || text[at] != '\n')
            return std::nullopt;
        ++at;
        files.append(std::move(file));
    }
    return files;
}

bool putBack(core::FileStore &files, const Former &file)
{
    if (file.bytes)
        return files.write(file.name, *file.bytes) || files.write(file.name, *file.bytes);
    return !files.exists(file.name) || files.remove(file.name) || files.remove(file.name);
}

// Last changed first; every file is tried, even after one failed. The names
// of those that could not be put back, last changed first.
QStringList notPutBack(core::FileStore &files, const QList<Former> &formers)
{
    QStringList failed;
    for (qsizetype i = formers.size() - 1; i >= 0; --i) {
        if (!putBack(files, formers[i]))
            failed.append(formers[i].name);
    }
    return failed;
}

bool putAllBack(core::FileStore &files, const QList<Former> &formers)
{
    return notPutBack(files, formers).isEmpty();
}

// Renames a journal that cannot be read aside; its new name, or empty when it could not be renamed.
QString setJournalAside(core::FileStore &files)
{
    const QString base = setAsideJournalName(files.modified(journalFileName()));
    for (int n = 1; n <= 100; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (files.exists(name))
            continue;
        return files.rename(journalFileName(), name) ? name : QString();
    }
    return QString();
}

// What the user can do about a change that stays to be taken back.
QString untilThen()
{
    return QStringLiteral(
        " La bibliothèque ne peut pas être modifiée tant que ce n'est pas fait : libérez de la "
        "place sur le disque ou vérifiez que le dossier des données de Tracelia peut être "
        "modifié, puis relancez le programme.");
}

bool removeJournal(core::FileStore &files)
{
    return files.remove(journalFileName()) || files.remove(journalFileName());
}

QString notWritten(const QString &name, core::WriteProblem why = core::WriteProblem::Failed)
{
    return writeFailure(name, why);
}

} // namespace

QString journalFileName()
{
    return QStringLiteral("tracelia.journal");
}

void LibrarySwitch::replace(const QString &name, QByteArray bytes)
{
    m_steps.append(Step{name, std::move(bytes)});
}

void LibrarySwitch::remove(const QString &name)
{
    m_steps.append(Step{name, std::nullopt});
}

bool LibrarySwitch::fail(QString message)
{
    m_error = std::move(message);
    return false;
}

namespace {

// A journal is only ever one this program wrote in the data folder: a link in
// its place is someone else's file, removed unread.
void dropLinkedJournal(core::FileStore &files)
{
    if (files.isLink(journalFileName()))
        files.remove(journalFileName());
}

} // namespace

namespace {

// What a change builds on was read from a library a stopped change had left
// mixed: it is put back, and the user starts again from there. The reason the
// change is not made, or nothing when no journal is there.
std::optional<QString> takeBackInterrupted(core::FileStore &files, bool &restored)
{
    if (!files.exists(journalFileName()))
        return std::nullopt;
    const Restoration restoration = restoreInterruptedChange(files);
    restored = bool(restoration);
    if (!restoration.message.isEmpty())
        return restoration.message;
    return QStringLiteral("Le fichier %1 montrait une modification interrompue de la "
                          "bibliothèque : elle a été annulée.")
        .arg(journalFileName());
}

} // namespace

bool LibrarySwitch::commit(core::FileStore &files)
{
    dropLinkedJournal(files);
    m_error.clear();
    m_restored = true;

    if (const std::optional<QString> interrupted = takeBackInterrupted(files, m_restored))
        return fail(*interrupted);

    // What each file is now, leaving out the steps that change nothing.
    QList<Step> steps;
    QList<Former> formers;
    for (const Step &step : std::as_const(m_steps)) {
        Former former{step.name, {}};
        if (files.exists(step.name)) {
            former.bytes = files.read(step.name);
            if (!former.bytes)
                return fail(QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(step.name));
        }
        if (former.bytes == step.bytes)
            continue;
        steps.append(step);
        formers.append(std::move(former));
    }
    if (steps.isEmpty())
        return true;

    // One file alone is replaced or removed in one step already.
    const bool journaled = steps.size() > 1;
    if (journaled && !files.write(journalFileName(), journalText(formers))) {
        const core::WriteProblem why = files.lastWriteProblem();
        if (files.exists(journalFileName()))
            m_restored = removeJournal(files);
        return fail(notWritten(journalFileName(), why));
    }

    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        const bool done = step.bytes ? files.write(step.name, *step.bytes) : files.remove(step.name);
        if (!done) {
            const core::WriteProblem why = step.bytes ? files.lastWriteProblem() : core::WriteProblem::Failed;
            m_restored = putAllBack(files, formers.first(i)) && (!journaled || removeJournal(files));
            return fail(step.bytes
                            ? notWritten(step.name, why)
                            : QStringLiteral("Le fichier %1 n'a pas pu être supprimé.").arg(step.name));
        }
    }

    // The change is whole once the journal is gone.
    if (journaled && !files.remove(journalFileName())) {
        m_restored = putAllBack(files, formers) && removeJournal(files);
        return fail(QStringLiteral("Le fichier %1 n'a pas pu être supprimé.").arg(journalFileName()));
    }
    return true;
}

QString writeFailure(const QString &name, core::WriteProblem why)
{
    const QString head = QStringLiteral("Le fichier %1 n'a pas pu être écrit").arg(name);
    switch (why) {
    case core::WriteProblem::FolderRefusesNewFiles:
        return head + QStringLiteral(" : le dossier des données n'accepte pas de nouveau fichier (il est "
                                     "peut-être en lecture seule).");
    case core::WriteProblem::DiskFull:
        return head + QStringLiteral(" : le disque est plein.");
    case core::WriteProblem::ReadOnlyFile:
        return head + QStringLiteral(" : il est en lecture seule.");
    case core::WriteProblem::IsFolder:
    case core::WriteProblem::NotRegularFile:
        return head + QStringLiteral(" : ce n'est pas un fichier ordinaire (c'est un dossier, un "
                                     "périphérique ou un tube).");
    default:
        return head + u'.';
    }
}

QString setAsideJournalName(const std::optional<QDateTime> &written)
{
    return journalFileName() + u'.' +
           (written ? written->toString(QStringLiteral("yyyy-MM-dd'T'HH-mm-ss"))
                    : QStringLiteral("illisible"));
}

Restoration restoreInterruptedChange(core::FileStore &files)
{
    using Outcome = Restoration::Outcome;
    const QString journal = journalFileName();
    dropLinkedJournal(files);
    if (!files.exists(journal))
        return {};
    const std::optional<QByteArray> text = files.read(journal);
    if (!text)
        return {Outcome::Kept, QStringLiteral("Une modification de la bibliothèque a été interrompue, et son "
                                              "journal %1 n'a pas pu être lu : elle n'est pas annulée.")
                                       .arg(journal) +
                                   untilThen()};
    // Not a journal this program wrote whole (its writes replace a file at
    // once): nothing in it can be trusted to put files back with.
    const std::optional<QList<Former>> formers = parseJournal(*text);
    if (!formers) {
        const QString aside = setJournalAside(files);
        if (aside.isEmpty())
            return {Outcome::Kept,
                    QStringLiteral("Le journal %1 d'une modification interrompue de la bibliothèque est "
                                   "illisible, et n'a pas pu être mis de côté.")
                            .arg(journal) +
                        untilThen()};
        return {
            Outcome::SetAside,
            QStringLiteral("Le journal %1 d'une modification interrompue de la bibliothèque est illisible : "
                           "rien n'a été annulé, et il est gardé sous le nom %2. Vérifiez les itinéraires "
                           "de la bibliothèque : le dernier enregistrement, la dernière suppression ou le "
                           "dernier renommage est peut-être resté inachevé.")
                .arg(journal, aside)};
    }
    const QStringList failed = notPutBack(files, *formers);
    if (!failed.isEmpty())
        return {Outcome::Kept,
                QStringLiteral("Une modification de la bibliothèque a été interrompue et n'a pas "
                               "pu être annulée : le fichier %1 n'a pas pu être remis comme "
                               "avant. Le journal %2 est gardé pour le prochain démarrage.")
                        .arg(failed.first(), journal) +
                    untilThen()};
    if (!removeJournal(files))
        return {Outcome::Kept,
                QStringLiteral("Les fichiers de la bibliothèque ont été remis comme avant une modification "
                               "interrompue, mais son journal %1 n'a pas pu être supprimé.")
                        .arg(journal) +
                    untilThen()};
    return {Outcome::Restored, {}};
}

Restoration repairAtStartUp(core::FileStore &files)
{
    dropLinkedJournal(files);
    if (!files.exists(journalFileName()))
        return Restoration();
    const core::StoreLock lock(files);
    if (lock.held())
        return restoreInterruptedChange(files);
    const core::LockFailure failure = files.lockFailure();
    Restoration kept;
    kept.outcome = Restoration::Outcome::Kept;
    const QString interrupted =
        QStringLiteral(
            "Une modification de la bibliothèque a été interrompue (fichier %1) et n'a pas pu être "
            "annulée : ")
            .arg(journalFileName());
    const QString meanwhile =
        QStringLiteral(" D'ici là, aucune modification de la bibliothèque n'est faite.");
    if (failure.reason == core::LockFailure::Reason::NotCreated)
        kept.message = interrupted +
                       QStringLiteral("le dossier des données est peut-être en lecture seule. Rendez-le "
                                      "modifiable, puis relancez Tracelia.") +
                       meanwhile;
    else if (failure.pid > 0)
        kept.message = interrupted +
                       QStringLiteral("un autre programme Tracelia (processus %1 sur la machine %2) tient la "
                                      "bibliothèque. Fermez-le, puis relancez Tracelia.")
                           .arg(failure.pid)
                           .arg(failure.host) +
                       meanwhile;
    else
        kept.message = interrupted +
                       QStringLiteral("un autre programme Tracelia tient la bibliothèque. Fermez-le, puis "
                                      "relancez Tracelia.") +
                       meanwhile;
    return kept;
}

} // namespace library
