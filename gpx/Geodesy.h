// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace gpx {

// A place on the WGS84 ellipsoid, in degrees.
struct Position
{
    double latitude = 0.0;
    double longitude = 0.0;
};

// Length in metres of the shortest path on the WGS84 ellipsoid (Vincenty's
// inverse formula). Where the iteration does not settle (points nearly
// opposite on the globe) the great circle on the mean radius stands in,
// within about half a percent.
double ellipsoidDistance(Position from, Position to);

// Great-circle length in metres on the mean radius (haversine).
double sphereDistance(Position from, Position to);

// Cheap flat-earth length in metres, good to well under a metre over the
// hundred metres it is used for (is a waypoint beside the track).
double localDistance(Position from, Position to);

} // namespace gpx
