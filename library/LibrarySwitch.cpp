#include "library/LibrarySwitch.h"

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

// The files a whole journal holds; nothing for one that was not written to its end.
std::optional<QList<Former>> parseJournal(const QByteArray &text)
{
    if (!text.startsWith(Heading))
        return std::nullopt;
    QList<Former> files;
    qsizetype at = Heading.size();
    while (text.sliced(at) != Ending) {
        const qsizetype nameEnd = text.indexOf('\n', at);
        if (nameEnd < 0)
            return std::nullopt;
        const qsizetype sizeEnd = text.indexOf('\n', nameEnd + 1);
        if (sizeEnd < 0)
            return std::nullopt;
        Former file{QString::fromLatin1(text.sliced(at, nameEnd - at)), {}};
        bool ok = false;
        const qsizetype size = text.sliced(nameEnd + 1, sizeEnd - nameEnd - 1).toLongLong(&ok);
        if (!ok || size < -1 || !isPlainName(file.name))
            return std::nullopt;
        at = sizeEnd + 1;
        if (size >= 0) {
            if (text.size() - at < size + 1)
                return std::nullopt;
            file.bytes = text.sliced(at, size);
            at += size;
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

// Last changed first; every file is tried, even after one failed.
bool putAllBack(core::FileStore &files, const QList<Former> &formers)
{
    bool restored = true;
    for (qsizetype i = formers.size() - 1; i >= 0; --i)
        restored = putBack(files, formers[i]) && restored;
    return restored;
}

bool removeJournal(core::FileStore &files)
{
    return files.remove(journalFileName()) || files.remove(journalFileName());
}

QString notWritten(const QString &name)
{
    return QStringLiteral("Le fichier %1 n'a pas pu être écrit.").arg(name);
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

bool LibrarySwitch::commit(core::FileStore &files)
{
    m_error.clear();
    m_restored = true;

    // What the change builds on was read from a library a stopped change had
    // left mixed: put it back and let the user start again from there.
    if (files.exists(journalFileName())) {
        m_restored = restoreInterruptedChange(files);
        return fail(QStringLiteral("Le fichier %1 montrait une modification interrompue de la "
                                   "bibliothèque : elle a été annulée.")
                        .arg(journalFileName()));
    }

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
        if (files.exists(journalFileName()))
            m_restored = removeJournal(files);
        return fail(notWritten(journalFileName()));
    }

    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        const bool done = step.bytes ? files.write(step.name, *step.bytes) : files.remove(step.name);
        if (!done) {
            m_restored = putAllBack(files, formers.first(i)) && (!journaled || removeJournal(files));
            return fail(step.bytes
                            ? notWritten(step.name)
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

bool restoreInterruptedChange(core::FileStore &files)
{
    if (!files.exists(journalFileName()))
        return true;
    const std::optional<QByteArray> text = files.read(journalFileName());
    if (!text)
        return false;
    // A journal cut short was being written: no library file was touched yet.
    const std::optional<QList<Former>> formers = parseJournal(*text);
    if (formers && !putAllBack(files, *formers))
        return false;
    return removeJournal(files);
}

} // namespace library
