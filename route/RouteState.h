#pragma once

#include "route/Route.h"

#include <QString>

#include <array>

namespace route {

// The main window's values that live between drawings: the route tables the
// draw command fills from the grid, the timing values and the scales.
struct RouteState
{
    int pointCount = 0;
    std::array<QString, MaxPoints + 1> names;
    std::array<double, MaxPoints + 1> altitudes{};
    std::array<double, MaxPoints + 1> distances{};
    std::array<double, MaxPoints + 1> gradients{};

    double departureTime = 0.0;
    double gentleSpeed = 0.0;
    double mediumSpeed = 0.0;
    double steepSpeed = 0.0;
    double pauseMinutes = 0.0;

    double lowAltitude = 0.0;
    double highAltitude = 0.0;
    double verticalFactor = 0.0;
    double horizontalScale = 0.0;

    // Drawing cursor, left at the last point drawn.
    double penX = 0.0;
    double penY = 0.0;
    double previousX = 0.0;
    double previousY = 0.0;
};

} // namespace route
