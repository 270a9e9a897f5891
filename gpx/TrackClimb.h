// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxParser.h"
#include "gpx/TrackProfile.h"
#include "route/ClimbDescent.h"

#include <QList>

#include <optional>

namespace gpx {

// A change in elevation counts only once it goes this far past the last turn,
// so that what is left of the GPS jitter after smoothing adds nothing.
constexpr double ClimbHysteresis = 5.0; // metres

// The climb and the descent of a whole track, in metres, both positive.
struct TrackClimb
{
    double climb = 0.0;
    double descent = 0.0;
};

// Over every point of the track (not only those an import keeps): the
// elevations filled and smoothed as the import does, then the rises between a
// low and the next high and the falls between a high and the next low, where a
// high is only a high once the track has come ClimbHysteresis metres below it
// (or ended) and a low likewise. Nothing when no point has an elevation.
std::optional<TrackClimb> trackClimb(const QList<GpxPoint> &points);

// The same over the track's profile, already worked out.
TrackClimb profileClimb(const TrackProfile &profile);

// The same over elevations already prepared, in track order.
TrackClimb hysteresisClimb(const QList<double> &elevations, double hysteresis = ClimbHysteresis);

// A low or a high between which the hysteresis counts a rise or a fall.
struct ClimbTurn
{
    qsizetype index = 0; // into the elevations
    double elevation = 0.0;
};

// The turns of hysteresisClimb, in track order, lows and highs alternately;
// the last is the furthest point of the last rise or fall. None while the
// track stays within the hysteresis.
QList<ClimbTurn> climbTurns(const QList<double> &elevations, double hysteresis = ClimbHysteresis);

// The climb and descent of hysteresisClimb split between the legs that end at
// each of `kept` (increasing indices into the elevations, the first and the
// last point among them): one per kept point, the first {0, 0}. Each leg gets
// the part of every counted rise or fall that happened within it, so that the
// legs add up to hysteresisClimb's totals.
QList<route::ClimbDescent> legClimbs(const QList<double> &elevations, const QList<int> &kept,
                                     double hysteresis = ClimbHysteresis);

} // namespace gpx
