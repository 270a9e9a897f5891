// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/ClimbDescent.h"

#include <cmath>

namespace route {

ClimbDescent climbAndDescent(const Route &route)
{
    ClimbDescent sums;
    for (qsizetype i = 1; i < route.points.size(); ++i) {
        const double change = route.points[i].altitude - route.points[i - 1].altitude;
        if (change > 0)
            sums.climb += change;
        else
            sums.descent -= change;
    }
    return sums;
}

QString climbDescentLine(const ClimbDescent &metres)
{
    return climbDescentLine(metres.climb, metres.descent);
}

QString climbDescentLine(double climbMetres, double descentMetres)
{
    // Whole metres need no decimal separator, and the line is the same in every locale.
    auto whole = [](double metres) {
        return std::isfinite(metres) ? QString::number(std::llround(std::fabs(metres))) : QStringLiteral("0");
    };
    return QStringLiteral("D+ %1 m  D- %2 m").arg(whole(climbMetres), whole(descentMetres));
}

} // namespace route
