// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"

#include <QString>
#include <QStringList>

// The library window's two changes: deleting a profile (renumbering the others
// and closing the gap in the points files) and giving a profile a new name.
// Either change is made whole or not at all, under the store's lock: a failing
// step puts the files back and the result says why, naming the file. Neither
// asks anything; the window asks first.
namespace library {

// The profile number a list line stands for at its place (from 0) in its
// list: the number it holds, so that lists that disagree are paired by
// number; a damaged number falls back to the numbering rule for its place.
int listedProfileNumber(const QString &line, int position);

struct DeletionResult
{
    enum class Outcome
    {
        Deleted,
        Failed
    };
    Outcome outcome = Outcome::Failed;
    int number = 0;         // the deleted profile's number
    QStringList indexLines; // the renumbered index lines
    QStringList nameLines;  // the renumbered name lines
    QString error;          // when it failed: the French text to show
};

// Deletes the profile at the position (from 0) of the index lines shown; the
// name lines are those of the same listing. The profile is found again by its
// number and name in the lists as they are under the lock: one another program
// removed, renumbered or renamed meanwhile is not touched.
DeletionResult deleteProfile(core::FileStore &files, const QStringList &indexLines,
                             const QStringList &nameLines, int position);

struct RenameResult
{
    enum class Outcome
    {
        Renamed,
        Failed
    };
    Outcome outcome = Outcome::Failed;
    bool backupMade = false;  // "nomprofi" was copied onto "tmpnom2"
    QStringList workLines;    // the name lines built with the new name
    QStringList newNameLines; // the lines of the name file as rewritten
    QString error;            // when it failed: the French text to show
};

// Gives the profile of the name line at that position (from 0) the new name,
// after a backup of the name file: the name file is rewritten with it. A
// profile another program renamed or removed meanwhile is not touched.
RenameResult renameProfile(core::FileStore &files, const QString &nameLine, int position,
                           const QString &newName);

// The name as stored after a deletion or a renaming: leading blanks removed.
QString withoutLeadingBlanks(const QString &text);

} // namespace library
