// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxParser.h"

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

// The same over elevations already prepared, in track order.
TrackClimb hysteresisClimb(const QList<double> &elevations, double hysteresis = ClimbHysteresis);

} // namespace gpx
