// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxParser.h"

#include <QList>

namespace gpx {

// A GPS receiver now and then writes one fix hundreds of metres off, in
// altitude or in place, between two that agree. Such a fix would start the
// profile at the wrong height and add its jump twice to the climb. The
// numbers are far beyond a walk, so that steep ground and switchbacks stay:
// see docs/CLIMB.md.

// In altitude: a fix above (or below) both its neighbours by more than the
// floor, more than WildAgreement times what they differ by, and more than a
// walker could climb and come back on the ground or in the time between them.
constexpr double WildClimbFloor = 100.0; // metres
constexpr double WildAgreement = 4.0;
constexpr double WildSlope = 2.0;         // 200 %, about 63°: steeper than any path
constexpr double WildVerticalSpeed = 1.0; // metres a second, 3600 m/h

// In place: a fix further than the floor from both its neighbours whose way
// out and back is more than WildDetour times the way they allow: their own
// distance, WildSpacing times the file's median leg (a planned route's points
// lie far apart), or WildGroundSpeed over the time between them.
constexpr double WildJumpFloor = 300.0; // metres
constexpr double WildDetour = 5.0;
constexpr double WildSpacing = 4.0;
constexpr double WildGroundSpeed = 15.0; // metres a second, 54 km/h

struct WildPoints
{
    QList<GpxPoint> kept; // in order
    int dropped = 0;
};

// The points of one route or track without its wild fixes. Each fix is
// judged against its two neighbours as recorded (the first against the
// second and third, the last against the two before it), so that a wild fix
// never makes its neighbours look wild. Fewer than three points, or a
// result of fewer than two, are kept as they are.
WildPoints withoutWildPoints(const QList<GpxPoint> &points);

} // namespace gpx
