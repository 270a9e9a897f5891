// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Route.h"

#include <QString>

namespace route {

// The climb (D+) and the descent (D-) of a route, in metres, both positive.
struct ClimbDescent
{
    double climb = 0.0;
    double descent = 0.0;
};

// The sum of the rises and the sum of the falls between consecutive points.
ClimbDescent climbAndDescent(const Route &route);

// The last summary line: "D+ 825 m  D- 990 m", each figure rounded once to
// whole metres. The second form is for figures found elsewhere (a GPX track).
QString climbDescentLine(const ClimbDescent &metres);
QString climbDescentLine(double climbMetres, double descentMetres);

} // namespace route
