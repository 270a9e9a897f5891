// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Itinerary.h"
#include "route/WalkingStandard.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace route {

// The text report of the route on screen: its file name, its lines and the
// message when it cannot be written.

// "it" + minute + second + ".txt", without leading zeros: it305.txt at 14:30:05.
QString reportFileName(const QDateTime &now);

// "Le : d / m / yyyy à h / m / s", then the selected name line (empty when none),
// then every statistics line.
QStringList reportLines(const QDateTime &now, const QString &selectedName, const QStringList &statistics);

// What the walk-time sheet printed from the report shows besides the lists.
struct SheetSettings
{
    QString title;                  // the stored route picked, or the GPX track's name; empty for neither
    double departureTime = 0.0;     // hours
    std::array<double, 3> speeds{}; // V1, V2, V3 in km/h
    double pauseMinutes = 0.0;
    int pausePoint = 0;
    Itinerary itinerary;                // the drawing the lists show
    std::optional<StartPosition> start; // where a GPX route starts
    // The walker's own rates for the standard's column, when kept.
    std::optional<KeptRates> keptRates = {};
};

// The lines above, then the summary lines, then the sheet's records
// (core/ReportRecords.h): the title (« Itinéraire » for a route without a
// name), the departure time, the three speeds and the pause, « aucune » unless
// the itinerary has a pause line at the pause point, numbers with the locale's
// decimal separator; the kept rates when there are some; then one record a
// point of the itinerary and the start's position when known
// (route/ItineraryRecords.h).
QStringList reportLines(const QDateTime &now, const QString &selectedName, const QStringList &itinerary,
                        const QStringList &summary, const SheetSettings &settings);

// The message shown when the report file cannot be written.
QString reportErrorMessage(const QString &fileName);

} // namespace route
