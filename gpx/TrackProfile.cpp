// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/TrackProfile.h"

#include "gpx/PointSelection.h"

namespace gpx {

std::optional<TrackProfile> trackProfile(const QList<GpxPoint> &points)
{
    TrackProfile profile;
    QList<std::optional<double>> recorded;
    profile.places.reserve(points.size());
    recorded.reserve(points.size());
    bool anyElevation = false;
    for (const GpxPoint &point : points) {
        profile.places.append(point.position);
        recorded.append(point.elevation);
        anyElevation = anyElevation || point.elevation.has_value();
    }
    if (!anyElevation)
        return std::nullopt;
    profile.distances = cumulativeDistances(profile.places);
    profile.filled = filledElevations(profile.distances, recorded);
    profile.elevations = smoothedElevations(profile.distances, profile.filled);
    return profile;
}

} // namespace gpx
