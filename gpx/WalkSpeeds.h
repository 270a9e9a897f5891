// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxParser.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace gpx {

// Below this speed, or across a longer gap between two fixes, the walker is
// stopped: that time and distance are not walking.
constexpr double StopSpeedKmh = 0.5;
constexpr qint64 StopGapSeconds = 120;
// The gradient of a leg is measured over this much track (or the leg, when
// longer): enough to average out what is left of the GPS jitter.
constexpr double GradientReach = 100.0; // metres
// A class walked less than this gives no speed.
constexpr double MinClassMetres = 300.0;
// The classes of the drawing: under 4 %, 4 to under 10 %, 10 % and more.
constexpr double MediumGradient = 4.0;
constexpr double SteepGradient = 10.0;

// The speeds of a recorded walk for V1, V2 and V3, in km/h rounded to 0.1;
// none for a class with less than MinClassMetres of walking.
struct WalkSpeeds
{
    std::array<std::optional<double>, 3> kmh;
};

// Over every fix of the track: each leg between two timed fixes is a stop or
// walking; a walking leg goes to the class of its absolute gradient, measured
// on the elevations filled and smoothed as the import does, over GradientReach
// metres of track holding the leg: of the windows that end at it, are centred
// on it or start at it, the straightest, so that a summit or a change of slope
// does not lend one class's pace to another. A class's speed is its walking
// distance over its walking time. Nothing when the track has no times or no
// elevations, or when no class has a speed.
std::optional<WalkSpeeds> walkSpeeds(const QList<GpxPoint> &points);

// A learned speed as the speed boxes show it: "4,8" in French.
QString speedText(double kmh, const QLocale &locale = QLocale());

// « Cette trace est une marche enregistrée : utiliser ses vitesses ? V1 4,8 km/h,
// V2 3,6 km/h, V3 2,4 km/h »; a class without a speed shows what its box holds
// (`boxTexts`, V1 to V3), which answering Oui leaves as it is.
QString walkSpeedsQuestion(const WalkSpeeds &speeds, const std::array<QString, 3> &boxTexts,
                           const QLocale &locale = QLocale());

} // namespace gpx
