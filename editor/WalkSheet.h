// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Itinerary.h"
#include "route/WalkingStandard.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace editor {

// What a walk-time sheet shows of a report made by the program.
struct WalkSheet
{
    QString title; // the route's name, else « Itinéraire »
    QDateTime made;
    QString departure;                         // "09 h 00"
    std::array<QString, 3> speeds;             // V1, V2, V3 in km/h as written ("4,8"); empty when not said
    QString pause;                             // "120 mn au point 4" or "aucune"; empty when not said
    QList<route::ItineraryPoint> points;       // numbered 1..n, at least one
    std::optional<route::StartPosition> start; // a route from a GPX file
    std::optional<route::KeptRates> keptRates; // the walker's own rates for the DIN 33466 column

    friend bool operator==(const WalkSheet &, const WalkSheet &) = default;
};

// The sheet of a report file the program wrote, from the text the editor
// holds: each line one quoted record, first « Le : d / m / yyyy à h / m / s »,
// then the route's line, the itinerary's and the summary's display lines (not
// read), then the records of core/ReportRecords.h, one « Étape » record a
// point (route/ItineraryRecords.h) and at most one « Position » record.
// Nothing for any other text: a report without « Étape » records (an older
// one), or one edited out of that form.
std::optional<WalkSheet> parseReport(const QString &text);

// « Le 25/12/2026 à 00 h 43 »
QString sheetDate(const QDateTime &made);

} // namespace editor
