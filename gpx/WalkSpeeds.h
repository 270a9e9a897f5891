// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxParser.h"
#include "gpx/TrackProfile.h"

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
// Fixes closer in time, or a stretch between two fixes faster than this, are
// the receiver's glitches (a repeated fix, a jump of the position): no walker
// covers 12 km/h, and a fix a few milliseconds after the last says nothing.
constexpr qint64 GlitchGapMilliseconds = 1000;
constexpr double GlitchSpeedKmh = 12.0;
// The gradient of a leg is measured over this much track (or the leg, when
// longer): enough to average out what is left of the GPS jitter.
constexpr double GradientReach = 100.0; // metres
// A class walked less than this gives no speed.
constexpr double MinClassMetres = 300.0;
// The classes of the drawing, by the absolute gradient: under 4 %, 4 to under
// 10 %, 10 % up to 100 %; steeper is no class there, and none here either.
constexpr double MediumGradient = 4.0;
constexpr double SteepGradient = 10.0;
constexpr double MaxGradient = 100.0;
// A class speed outside this range is no walker's: it is not offered.
constexpr double MinPlausibleKmh = 0.5;
constexpr double MaxPlausibleKmh = 8.0;
// The hiking standard's rates are learned on the stretches where its formula
// takes the walker's pace: flat ones (V1's class) for the speed, steep ones
// (V3's) for the climbing and descending rates, where the vertical time is the
// larger part. Fewer metres than these give no rate; a rate outside its range
// is no walker's either.
constexpr double MinRateMetres = 100.0; // of climb, or of descent
constexpr double MinPlausibleAscent = 100.0;
constexpr double MaxPlausibleAscent = 1500.0;
constexpr double MinPlausibleDescent = 100.0;
constexpr double MaxPlausibleDescent = 2000.0;

// The speeds of a recorded walk for V1, V2 and V3, in km/h rounded to 0.1.
struct WalkSpeeds
{
    // Offered: none for a class with less than MinClassMetres of walking, or
    // whose speed is outside MinPlausibleKmh to MaxPlausibleKmh.
    std::array<std::optional<double>, 3> kmh;
    // Measured but outside that range: its box keeps its value.
    std::array<std::optional<double>, 3> implausible;
    // The standard's rates: flat speed (km/h, to 0.1) from V1's walking, metres
    // climbed and descended an hour (whole) on steep climbs and descents. None
    // from too little walking (MinClassMetres flat, MinRateMetres of climb or
    // descent) or outside their plausible ranges.
    std::optional<double> flatKmh;
    std::optional<double> ascentMetresPerHour;
    std::optional<double> descentMetresPerHour;
    // The time walked, stops and glitches left out.
    double walkingHours = 0.0;

    // No class with a measured speed was left out: « Oui » can be the default.
    bool allPlausible() const { return !implausible[0] && !implausible[1] && !implausible[2]; }
};

// Over every fix of the track: each leg between two timed fixes is a glitch,
// a stop or walking; a walking leg goes to the class of its absolute
// gradient, measured on the elevations filled and smoothed as the import
// does, over GradientReach metres of track holding the leg: of the windows
// that end at it, are centred on it or start at it, the straightest, so that
// a summit or a change of slope does not lend one class's pace to another.
// A class's speed is its walking distance over its walking time.
// The drawing walks a leg at the speed of its class whether it climbs or
// descends, so V3 is learned from steep climbs and steep descents together:
// walked again at that speed, the steep stretches take the recorded time.
// A steep leg climbs or descends by its own elevations' difference.
// Nothing when the track has no times or no elevations, or when no class has
// a plausible speed.
std::optional<WalkSpeeds> walkSpeeds(const QList<GpxPoint> &points);

// The same with the points' profile already worked out (trackProfile(points)).
std::optional<WalkSpeeds> walkSpeeds(const QList<GpxPoint> &points, const TrackProfile &profile);

// A learned speed as the speed boxes show it: "4,8" in French.
QString speedText(double kmh, const QLocale &locale = QLocale());

// « Cette trace est une marche enregistrée : utiliser ses vitesses ? V1 4,8 km/h,
// V2 3,6 km/h, V3 2,4 km/h »; a class without a speed offered shows what its
// box holds (`boxTexts`, V1 to V3), which answering Oui leaves as it is, and
// the question says which measured speeds were left out.
QString walkSpeedsQuestion(const WalkSpeeds &speeds, const std::array<QString, 3> &boxTexts,
                           const QLocale &locale = QLocale());

} // namespace gpx
