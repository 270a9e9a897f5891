// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxParser.h"

#include <QList>

#include <optional>

namespace gpx {

// Every point of a track as the import sees it: the distance along the track
// to each point, and the elevations with their gaps filled in and smoothed.
struct TrackProfile
{
    QList<double> distances; // metres from the first point
    QList<double> elevations;
};

// Nothing when no point has an elevation.
std::optional<TrackProfile> trackProfile(const QList<GpxPoint> &points);

} // namespace gpx
