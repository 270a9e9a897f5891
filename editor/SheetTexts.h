// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/WalkSheet.h"
#include "route/WalkingStandard.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace editor {

// Every time of the sheet goes through route::hoursAndMinutes: whole hours and
// cut minutes, as the itinerary shows them on screen.

// A leg's time, « 1 h 05 »; empty when it is not a number.
QString legDurationText(double hours);
// A whole walk's time, « 05 h 52 ».
QString walkDurationText(double hours);
// A time of day counted from the departure day's midnight, « 09 h 22 », and
// past midnight with its day: « J2 06 h 40 » for 30.67 hours. Empty when not
// a number or before that midnight.
QString timeOfDayText(double hours);

// The DIN 33466 time of the leg ending at a point, and of the whole walk: the
// sum of the legs (the first point's own distance is not walked); at the
// walker's kept rates when given.
std::optional<double> standardLegHours(const route::ItineraryPoint &point,
                                       const route::WalkingRates &rates = {});
double standardWalkHours(const QList<route::ItineraryPoint> &points, const route::WalkingRates &rates = {});

// « Marche (vitesses V1 V2 V3) : 05 h 52 — DIN 33466 : 06 h 46 », and with
// kept rates « ... — DIN 33466, vos allures : 06 h 10 ».
QString estimatesLine(const WalkSheet &sheet, const std::optional<route::KeptRates> &kept = std::nullopt);
// Whose rates those are, on a line of its own so that the estimates fit the
// page: « Vos allures, d'après 3 marches, 14 h 20 de marche : 4,5 km/h,
// montée 350 m/h, descente 460 m/h », decimals with the separator of QLocale().
QString keptRatesLine(const route::KeptRates &kept);

// The sunset at the start on the day the report was made, against the
// arrival: route::sunsetLine's text, late when the arrival is after it.
struct SunsetNotice
{
    QString text;
    bool late = false;
};
// Nothing without a start position, or when the sun does not set that day.
std::optional<SunsetNotice> sunsetNotice(const WalkSheet &sheet, const QTimeZone &zone);

} // namespace editor
