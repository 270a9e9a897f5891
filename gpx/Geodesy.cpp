// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/Geodesy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gpx {

namespace {

// Measures the length in metres between two positions given in degrees, in three ways of differing
// cost and accuracy. ellipsoidDistance iterates on the flattened globe and hands over to
// sphereDistance when it gets no usable figure, while localDistance works on a flat plane and
// calls neither. They share only the constants below and keep no state, so they can be called in
// any order.
constexpr double equatorialRadius = 6378137.0;
constexpr double flattening = 1.0 / 298.257223563;
constexpr double polarRadius = (1.0 - flattening) * equatorialRadius;
// The equatorial radius counts twice and the polar one once, which gives about 6371009 m.
constexpr double meanRadius = (2.0 * equatorialRadius + polarRadius) / 3.0;

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

double sphereDistance(Position from, Position to)
{
    const double dLat = radians(to.latitude - from.latitude);
    const double dLon = radians(to.longitude - from.longitude);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(radians(from.latitude)) *
                                                                   std::cos(radians(to.latitude)) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift h just above 1 for opposite points, where asin would give NaN, hence the
    // cap.
    return 2.0 * meanRadius * std::asin(std::sqrt(std::min(1.0, h)));
}

double localDistance(Position from, Position to)
{
    // A degree of longitude shrinks with the cosine of the latitude, taken midway: at 60° it
    // counts half, about 55.6 km instead of 111.2.
    const double x =
        radians(to.longitude - from.longitude) * std::cos(radians((from.latitude + to.latitude) / 2));
    const double y = radians(to.latitude - from.latitude);
    return meanRadius * std::hypot(x, y);
}

double ellipsoidDistance(Position from, Position to)
{
    const double f = flattening;
    const double L = radians(to.longitude - from.longitude);
    const double U1 = std::atan((1 - f) * std::tan(radians(from.latitude)));
    const double U2 = std::atan((1 - f) * std::tan(radians(to.latitude)));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

    double lambda = L;
    double sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    bool settled = false;
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        sinSigma = std::hypot(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda);
        // Leaving here also avoids dividing zero by zero in sinAlpha.
        if (sinSigma == 0)
            return 0.0; // the same point
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1 - sinAlpha * sinAlpha;
        // On the equator cos2Alpha is 0 and the term drops out.
        cos2SigmaM = cos2Alpha != 0 ? cosSigma - 2 * sinU1 * sinU2 / cos2Alpha : 0.0;
        const double C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
        const double previous = lambda;
        lambda =
            L + (1 - C) * f * sinAlpha *
                    (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        // 1e-12 radian is under a hundredth of a millimetre on the ground. A NaN never passes this
        // test, so it runs out the 200 rounds unsettled.
        if (std::fabs(lambda - previous) < 1e-12) {
            settled = true;
            break;
        }
    }
    if (!settled || !std::isfinite(lambda))
        return sphereDistance(from, to);

    const double a2 = equatorialRadius * equatorialRadius;
    const double b2 = polarRadius * polarRadius;
    // Along the equator u2 is 0, so A is 1, B is 0 and the length is polarRadius * sigma: one
    // degree gives about 111319 m.
    const double u2 = cos2Alpha * (a2 - b2) / b2;
    const double A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)));
    const double B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)));
    const double deltaSigma = B * sinSigma *
                              (cos2SigmaM + B / 4 *
                                                (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
                                                 B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) *
                                                     (-3 + 4 * cos2SigmaM * cos2SigmaM)));
    const double s = polarRadius * A * (sigma - deltaSigma);
    return std::isfinite(s) ? s : sphereDistance(from, to);
}

} // namespace gpx
