#pragma once

#include "core/Clock.h"
#include "core/FileStore.h"
#include "core/MessageService.h"

#include <QList>
#include <QLocale>
#include <QString>

// Saving the route on screen as a new profile: the name question, the summary
// confirmation, the three writes and the closing message.
namespace library {

struct RoutePoint
{
    QString name;
    double altitude = 0.0;
    double distance = 0.0;
};

// Asks for the route's name; the stored name is the answer (empty when the box
// was cancelled), " -> " and the date and time "dd/MM/yyyy hh:mm:ss". The box
// offers `suggested` (the name of a route read from a GPX file).
QString askProfileName(core::MessageService &messages, const core::Clock &clock,
                       const QString &suggested = QStringLiteral("?"));

struct SaveResult
{
    enum class Outcome
    {
        Saved,
        Declined,
        Failed
    };
    Outcome outcome = Outcome::Declined;
    int number = 0;   // the new profile's number
    QString fileName; // its points file
    QString lastFile; // the last library file this operation opened
};

// Finds the new number, asks for confirmation, then writes the points file and
// adds the index record and the name record, all three as one change. When a
// step fails the files are put back as they were and a French message names the
// file; no success message is shown then.
SaveResult saveProfile(core::FileStore &files, core::MessageService &messages, const QString &name,
                       const QList<RoutePoint> &points, int gridRows, const QLocale &locale = QLocale());

} // namespace library
