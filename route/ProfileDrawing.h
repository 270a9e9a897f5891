// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/RouteState.h"

#include <functional>

namespace core {
class DrawingSurface;
}

namespace route {

// The option boxes that change what is drawn.
struct DrawOptions
{
    bool distanceTicks = true;   // Coche3
    bool altitudeTicks = true;   // Coche4
    bool frame = true;           // Coche10
    bool circles = false;        // Coche8
    bool names = false;          // Coche7
    bool points = false;         // Coche2
    bool gradientLabels = false; // Coche1
    bool eraseSheet = true;      // Coche6
    double pausePoint = 0.0;     // numeric value of Texte11
};

// The three surfaces of a drawing; the scale sheet is reached only when drawn
// on, because referring to it loads its hidden window. A missing surface is
// left out of the drawing.
struct ProfileSurfaces
{
    core::DrawingSurface *image1 = nullptr;
    core::DrawingSurface *image2 = nullptr;
    std::function<core::DrawingSurface *()> sheet;
};

// Erase, axis and frame, before the point loop.
void prepareDrawing(ProfileSurfaces &surfaces, const DrawOptions &options);

// The frame around a surface: four lines along its edges.
void drawFrame(core::DrawingSurface &surface);

// Graduations and profile of the state's route, after its scales are
// computed; routeLength is the route's length in km. Leaves the pen at the
// last point drawn.
void drawGraduationsAndProfile(ProfileSurfaces &surfaces, const DrawOptions &options, RouteState &state,
                               double routeLength);

// An altitude bound rounded for the graduations: to tens below 100 m, to
// hundreds from 100 m up, an exact half to the even multiple.
double roundedAltitude(double altitude);

} // namespace route
