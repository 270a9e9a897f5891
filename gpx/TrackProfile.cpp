// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/TrackProfile.h"

#include "gpx/PointSelection.h"

#include <algorithm>

namespace gpx {

// Splits the points into parallel lists of places and elevations and gives up when no elevation is
// known, since filling gaps needs at least one; the distances come first because both filling and
// smoothing work along them.
std::optional<TrackProfile> trackProfile(const QList<GpxPoint> &points)
{
    QList<Position> places;
    QList<std::optional<double>> recorded;
    places.reserve(points.size());
    recorded.reserve(points.size());
    for (const GpxPoint &point : points) {
        places.append(point.position);
        recorded.append(point.elevation);
    }
    if (std::none_of(recorded.begin(), recorded.end(), [](const auto &e) { return e.has_value(); }))
        return std::nullopt;
    TrackProfile profile;
    profile.distances = cumulativeDistances(places);
    profile.elevations = smoothedElevations(profile.distances, filledElevations(profile.distances, recorded));
    return profile;
}

} // namespace gpx
