// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/Geodesy.h"

#include <QList>

namespace gpx {

// Distance in metres from the first point to each point, along every point.
QList<double> cumulativeDistances(const QList<Position> &points);

// Gaps in the elevations filled in along the distance from the nearest known
// ones (the ends take the nearest known value). At least one must be known.
QList<double> filledElevations(const QList<double> &distances,
                               const QList<std::optional<double>> &elevations);

// GPS elevations jitter by several metres from one fix to the next, which
// turns into steep false gradients on short legs. Each elevation becomes the
// mean of those within SmoothingReach metres before and after it along the
// track: a recording (a fix every few metres) loses its jitter, while a
// planned route, whose points lie further apart, keeps its elevations as
// they are. The reach is short enough that a summit or a pass on a steady
// slope moves by a metre or two at most.
constexpr double SmoothingReach = 25.0;
QList<double> smoothedElevations(const QList<double> &distances, const QList<double> &elevations);

// The highest and the lowest kept point stay within this many metres of
// their recorded elevation.
constexpr double MaxExtremeShift = 3.0;

// A named waypoint and the track point nearest to it.
struct WaypointMatch
{
    int point = -1;
    int waypoint = -1;
    double distance = 0.0; // metres
};

// The waypoints within reach of a point of the track, each with its nearest
// point, nearest first.
constexpr double WaypointReach = 50.0;
QList<WaypointMatch> nearbyWaypoints(const QList<Position> &track, const QList<Position> &waypoints);

// At most `limit` (at least 2) indices, in order: the first and the last,
// the ones in `required` (in their order, as many as fit), then, Douglas-Peucker fashion, the point furthest
// in altitude from the line between its kept neighbours on the profile
// (distance × altitude), until the limit or until no point is off by half a
// metre. Fewer points than the limit are all kept.
QList<int> selectPoints(const QList<double> &distances, const QList<double> &altitudes,
                        const QList<int> &required, int limit);

// A hiker's time, in hours, from point to point of `points` (indices in
// order) at the default speeds of the gradient classes: under 4 %, 5 km/h;
// from 4 % to under 10 %, 4 km/h; from 10 % to 100 %, 3 km/h; steeper, the
// previous leg's speed (3 km/h on the first).
double walkingHours(const QList<double> &distances, const QList<double> &altitudes, const QList<int> &points);

// The summits and passes (tops of the profile) and the lows with at least
// `relief` metres on each side: between a top and the nearest higher ground
// on each side (or that side's end of the track) the profile goes down by
// `relief` at least; a low, the same upside down. Of equal altitudes, the
// first along the track is the higher. Highest relief first, then in order.
QList<int> summitsAndLows(const QList<double> &altitudes, double relief);

// How a track's points are chosen (see docs/POINTS.md).
constexpr double PointSpacing = 300.0; // metres of track a chosen point on average
constexpr double MinimumRelief = 25.0; // metres, for a summit, pass or low
constexpr double TimeTolerance = 0.03; // of the walking time over every point
// A shape point is no nearer than this to the points around it unless the
// walking time asks for it: a corner rounded by the smoothing is one point,
// not a cluster of fragments.
constexpr double ShapeGap = 100.0; // metres

// Planned points (a route's, or waypoints drawn as one) are each meant:
// when they fit, all are kept.
enum class PointSource
{
    Recorded,
    Planned
};

// The points a route keeps of a track, in order: the start and the end, the
// points the waypoints name (`named`, most wanted first), the highest and the
// lowest, the summits, passes and lows of MinimumRelief, then the profile's
// shape as selectPoints takes it; no more than one point per PointSpacing of track
// beyond the named ones, except that shape points are added while the walking
// time over the kept points is off by more than TimeTolerance; `limit` at most.
QList<int> choosePoints(const QList<double> &distances, const QList<double> &altitudes,
                        const QList<int> &named, PointSource source, int limit);

} // namespace gpx
