// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Itinerary.h"
#include "route/WalkingStandard.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace route {

// The records of a text report that carry the itinerary, one a point and one
// for the start position, each one quoted line of the report. Numbers are
// written in C form (full stop, shortest exact digits) so that they read back
// to the same double; the name comes last, so it may hold any character but
// a double quote (which the report's records cannot hold).
//
// For example:
//     Étape : 4 ; 2140 ; 1 ; 9 ; -15.5 ; 0 ; 155 ; 0.3333333333333333 ; 2.875 ; 11.875 ; 120 ; Camplano
//     Position : 42.7331 ; -0.0125
//
// Point fields: number, altitude (m), leg (km), distance from the start (km),
// gradient (%), ascent and descent of the leg (m), walking time of the leg
// and from the start (h), time of day on arrival (h from the departure day's
// midnight), pause (min), name.
// A number of a record in that C form, and one read back: nothing else
// (no comma, no group separator, nothing after it) passes for one.
QString recordNumber(double value);
std::optional<double> readRecordNumber(QStringView field);

QString itineraryRecord(const ItineraryPoint &point);
std::optional<ItineraryPoint> parseItineraryRecord(QStringView record);

QString startPositionRecord(const StartPosition &position);
std::optional<StartPosition> parseStartPositionRecord(QStringView record);

// The walker's kept rates for the standard's column, when there are some:
//     Allures : 4.2 ; 350 ; 480 ; 3 ; 14.333333333333334
// flat speed (km/h), ascent and descent (m/h), walks, walking hours. Rates
// that are not positive, or a count of walks under one, read as no record.
QString keptRatesRecord(const KeptRates &kept);
std::optional<KeptRates> parseKeptRatesRecord(QStringView record);

} // namespace route
