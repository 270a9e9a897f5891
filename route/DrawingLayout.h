// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/DrawingSurface.h"

// Where things lie on the unit grid of the three profile surfaces
// (core::SurfaceWidth by core::SurfaceHeight units).
namespace route::layout {

using core::SurfaceHeight;
using core::SurfaceWidth;

// A plotted point lies this far right of and above its position, so that the
// profile's origin, the left end of the axis, is at (5, 70).
constexpr double OriginOffset = 5.0;
constexpr double AxisY = SurfaceHeight - OriginOffset;
constexpr double AxisLeft = OriginOffset;
constexpr double AxisRight = 145.0;

// The automatic factors make the route span this many units across and the
// altitude range this many units up.
constexpr double ProfileWidth = AxisRight - AxisLeft;
constexpr double ProfileHeight = 65.0;

// The factors are units per centimetre of ground.
constexpr double CentimetresPerKilometre = 100000.0;
constexpr double CentimetresPerMetre = 100.0;
// A scale number counts ground centimetres per unit; a unit being a
// millimetre, ten times that is the map-scale denominator.
constexpr double MillimetresPerCentimetre = 10.0;

// The frame's right and bottom edges, inside the surface.
constexpr double FrameRight = SurfaceWidth - 1.0;
constexpr double FrameBottom = SurfaceHeight - 1.0;

// Kilometre ticks cross the axis; the sheet's stop at the axis band's middle.
constexpr double KilometreTickTop = 68.5;
constexpr double KilometreTickBottom = 71.5;
constexpr double SheetKilometreTickBottom = 71.0;
// Every fifth kilometre is numbered, above the axis on the pictures and below
// it on the sheet; the offsets are from the position, so that the number
// starts left of its tick and ends near it.
constexpr double NumberedKilometres = 5.0;
constexpr double KilometreNumberY = 65.0;
constexpr double SheetKilometreNumberY = 71.0;
constexpr double KilometreNumberDx = 2.0;
// Image2 starts a one-digit number a unit further right.
constexpr double OneDigitKilometreNumberDx = 3.0;
constexpr double SheetKilometreNumberDx = 3.0;
// Ticks beyond these limits, with their numbers, would lie outside every surface.
constexpr double KilometreTickLimitLeft = -50.0;
constexpr double KilometreTickLimitRight = SurfaceWidth + OriginOffset;

// Altitude ticks every 200 m, from the left edge, their number above them.
constexpr double AltitudeTickInterval = 200.0;
constexpr double AltitudeTickRight = 12.0;
constexpr double AltitudeNumberRise = 8.0;      // above the position
constexpr double SheetAltitudeNumberRise = 6.5; // above the position
constexpr double AltitudeTickLimitTop = -10.0;
constexpr double AltitudeTickLimitBottom = SurfaceHeight + 10.0;

// Text sizes, in points: the points' numbers and names, the gradient labels.
constexpr double PointTextSize = 8.0;
constexpr double GradientTextSize = 6.0;

// Circles at the points and at the pause point.
constexpr double PointCircleRadius = 0.75;
constexpr double SheetPointCircleRadius = 0.45;
constexpr double PauseCircleRadius = 1.0;

// Point numbers sit above and slightly left of their point.
constexpr double PointNumberDx = 1.5;
constexpr double PointNumberRise = 5.0;

// Names alternate between two rows at the top, so that neighbours do not
// overlap; a short name is centred nearer its point. A leader line joins the
// name to a little above its point.
constexpr double NameRowEven = 0.0;
constexpr double NameRowOdd = 4.0;
constexpr double NameDx = 7.0;
constexpr double ShortNameDx = 4.0;
constexpr int ShortNameLength = 7; // characters
constexpr int LongNameCut = 9;     // characters shown of a longer name
constexpr double NameLeaderGap = 5.0;
constexpr double NameLeaderOverlap = 1.0;

// Gradient labels at the middle of the leg: above it on the pictures, below
// and a little left of it on the sheet.
constexpr double GradientLabelRise = 4.0;
constexpr double SheetGradientLabelDx = 1.5;
constexpr double SheetGradientLabelDrop = 4.0;

} // namespace route::layout
