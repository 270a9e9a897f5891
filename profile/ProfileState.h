#pragma once

#include <QString>

#include <array>

namespace profile {

// Route tables hold points 1 to 50; index 0 is never used.
constexpr int MaxPoints = 50;

// The main window's values that live between drawings: the route tables the
// draw command fills from the grid, the timing values and the scales.
struct ProfileState
{
    int NombrePoints = 0;
    std::array<QString, MaxPoints + 1> NomPoint;
    std::array<double, MaxPoints + 1> AltitudePoint{};
    std::array<double, MaxPoints + 1> DistancePoint{};
    std::array<double, MaxPoints + 1> PentePoint{};

    double HeureDepart = 0.0;
    double Vitesse1 = 0.0;
    double Vitesse2 = 0.0;
    double Vitesse3 = 0.0;
    double PauseMinutes = 0.0;

    double AltitudeBasse = 0.0;
    double AltitudeHaute = 0.0;
    double FacteurVertical = 0.0;
    double EchelleHorizontale = 0.0;

    // Drawing cursor, left at the last point drawn.
    double PositionX = 0.0;
    double PositionY = 0.0;
    double PrecedentX = 0.0;
    double PrecedentY = 0.0;
};

} // namespace profile
