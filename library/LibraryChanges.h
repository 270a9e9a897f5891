#pragma once

#include "core/FileStore.h"
#include "core/MessageService.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

// The library window's two changes: deleting a profile (renumbering the others
// and closing the gap in the points files) and giving a profile a new name.
// Either change is made whole or not at all: a failing step puts the files back
// and a French message names the file.
namespace library {

struct DeletionResult
{
    enum class Outcome
    {
        Declined,
        Deleted,
        Failed
    };
    Outcome outcome = Outcome::Declined;
    int number = 0;         // the deleted profile's number
    QStringList indexLines; // the renumbered index lines
    QStringList nameLines;  // the renumbered name lines
};

// Deletes the profile at the position (from 0) of the index lines, after a
// Yes/No question (Yes the default); the name lines are those of the same
// listing.
DeletionResult deleteProfile(core::FileStore &files, core::MessageService &messages,
                             const QStringList &indexLines, const QStringList &nameLines, int position);

struct RenameResult
{
    enum class Outcome
    {
        Stopped,
        Renamed,
        Failed
    };
    Outcome outcome = Outcome::Stopped;
    bool backupMade = false;  // "nomprofi" was copied onto "tmpnom2"
    QStringList workLines;    // the name lines built with the new name
    QStringList newNameLines; // the lines of the name file as rewritten
};

// Shows the points of the profile of the name line through showPoints, then,
// when renaming is allowed, asks for the profile number (as a confirmation)
// and the new name, and rewrites the name file with it.
RenameResult renameProfile(core::FileStore &files, core::MessageService &messages, const QString &line,
                           int position, bool renamingAllowed,
                           const std::function<void(const QStringList &)> &showPoints,
                           const QLocale &locale = QLocale());

// The name as stored after a deletion or a renaming: leading blanks removed.
QString withoutLeadingBlanks(const QString &text);

} // namespace library
