// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"
#include "route/Route.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// Saving a route as a new profile, in two steps around the user's confirmation:
// what the save will be, then the save itself. Neither asks anything.
namespace library {

// The stored name of a route: the name given, " -> " and the date and time
// "dd/MM/yyyy hh:mm:ss".
QString storedProfileName(const QString &given, const QDateTime &now);

// What saving the route would do, for the confirmation box: the number the
// lists give now, its points file, the box's title and text (the points with
// their altitudes and legs in the locale's general number form, the length and
// the file). When the lists cannot take a new record, only error is set: the
// French text to show, and there is nothing to confirm.
struct SavePreparation
{
    int number = 0;
    QString fileName;
    QString title;
    QString summary;
    QString error;
};

SavePreparation prepareSave(core::FileStore &files, const QString &name, const route::Route &route,
                            int gridRows, const QLocale &locale = QLocale());

struct SaveResult
{
    enum class Outcome
    {
        Saved,
        Failed
    };
    Outcome outcome = Outcome::Failed;
    int number = 0;   // the new profile's number
    QString fileName; // its points file
    QString error;    // when it failed: the French text to show
};

// Writes the points file and adds the index record and the name record, all
// three as one change, under the store's lock. The number is taken from the
// lists as they are then: another program may have saved since prepareSave.
// When a step fails the files are put back as they were, and error names the
// file.
SaveResult saveProfile(core::FileStore &files, const QString &name, const route::Route &route, int gridRows);

} // namespace library
