#pragma once

#include "ProfileState.h"
#include "ProgramValues.h"

#include <functional>

namespace common {
class DrawingSurface;
}

namespace profile {

// The option boxes that change what is drawn.
struct DrawOptions
{
    bool abscisses = true;      // Coche3
    bool ordonnees = true;      // Coche4
    bool cadre = true;          // Coche10
    bool cercles = false;       // Coche8
    bool noms = false;          // Coche7
    bool points = false;        // Coche2
    bool pourcent = false;      // Coche1
    bool effacerFeuille = true; // Coche6
    double pointPause = 0.0;    // numeric value of Texte11
};

// The three surfaces of a drawing; the scale sheet is reached only when drawn
// on, because referring to it loads its hidden window. A missing surface is
// left out of the drawing.
struct ProfileSurfaces
{
    common::DrawingSurface *image1 = nullptr;
    common::DrawingSurface *image2 = nullptr;
    std::function<common::DrawingSurface *()> feuille;
};

// Erase, axis and frame, before the point loop.
void preparerDessin(ProfileSurfaces &surfaces, const DrawOptions &options);

// The frame around a surface: four lines along its edges.
void tracerCadre(common::DrawingSurface &surface);

// Graduations and profile, after the scales; longueur is the route's length in km.
// Leaves PositionX/Y and PrecedentX/Y at the last point's values.
void tracerGraduationsEtProfil(ProfileSurfaces &surfaces, const DrawOptions &options, ProfileState &state,
                               const common::ProgramValues &values, double longueur);

// An altitude bound rounded for the graduations: to tens below 100 m, to
// hundreds from 100 m up, an exact half to the even multiple.
double altitudeArrondie(double altitude);

} // namespace profile
