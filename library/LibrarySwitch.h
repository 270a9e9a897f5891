// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One change of the library (a save, a deletion, a renaming) made as a single
// switch. Before the first file is touched, a journal beside the library files
// holds what each of them was; the change ends by removing the journal. A
// program stopped in between leaves the journal, and the next start puts every
// file back from it: the library is always as before or as after a change,
// never a mix of both, and its files keep their names and formats.
namespace library {

QString journalFileName(); // "tracelia.journal"

// Why a library file was not written, with the cause where the store told it:
// a read-only folder, a full disk, a read-only file, not a regular file.
QString writeFailure(const QString &name, core::WriteProblem why);
// The name a damaged journal is kept under: the journal's, then when it was written.
QString setAsideJournalName(const std::optional<QDateTime> &written);

class LibrarySwitch
{
public:
    // The file is to hold these bytes (created when missing).
    void replace(const QString &name, QByteArray bytes);
    // The file is to be gone (a missing file stays missing).
    void remove(const QString &name);

    // The only way a change reaches the files: makes all of it or none of it.
    // False with a French message ("Le fichier … n'a pas pu être …"); restored()
    // then tells whether the files are already back as before (otherwise the
    // next start puts them back).
    bool commit(core::FileStore &files);

    QString error() const { return m_error; }
    bool restored() const { return m_restored; }

private:
    struct Step
    {
        QString name;
        std::optional<QByteArray> bytes; // nothing: the file is removed
    };

    bool fail(QString message);

    QList<Step> m_steps;
    QString m_error;
    bool m_restored = true;
};

// What became of a change a stopped program left unfinished.
struct Restoration
{
    enum class Outcome
    {
        NothingPending, // no journal
        Restored,       // every file is back as before the change, the journal is gone
        SetAside,       // the journal could not be read as one: renamed aside, the files left as they are
        Kept,           // the journal stays: the change is still to be taken back
    };
    Outcome outcome = Outcome::NothingPending;
    // For SetAside and Kept, the French text to show: what happened, and what the user can do.
    QString message;

    // True when no change is pending any more, and the library may be changed again.
    explicit operator bool() const { return outcome != Outcome::Kept; }
};

// Puts the library back as it was before a change that a journal shows as
// unfinished (the program stopped in the middle). A journal that cannot be
// read as one is not acted on, nor lost: it is renamed aside with its date
// ("tracelia.journal.2026-12-25T10-00-00") for whoever looks into it.
Restoration restoreInterruptedChange(core::FileStore &files);

// The repair at start-up: only when a journal is there, under the lock. When
// the lock cannot be taken the journal stays (Kept) and the message says why
// and what the user can do; every change then repairs first or is refused.
Restoration repairAtStartUp(core::FileStore &files);

} // namespace library
