// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxParser.h"

#include <QList>

#include <optional>

namespace gpx {

// Every point of a track as the import sees it: the distance along the track
// to each point, and the elevations with their gaps filled in and smoothed.
// Worked out once an import (the distances are a Vincenty pass over every
// leg) and handed to the climb, the speeds and the choice of points.
struct TrackProfile
{
    QList<Position> places;
    QList<double> distances;  // metres from the first point
    QList<double> filled;     // as recorded, gaps filled in
    QList<double> elevations; // filled, then smoothed
};

// Nothing when no point has an elevation.
std::optional<TrackProfile> trackProfile(const QList<GpxPoint> &points);

} // namespace gpx
