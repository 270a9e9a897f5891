// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/WildPoints.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gpx {

namespace {

// The legs between neighbours only decide against hundreds of metres: the
// flat-earth length is close enough and cheap over a long recording.
double groundDistance(const GpxPoint &from, const GpxPoint &to)
{
    return localDistance(from.position, to.position);
}

double medianLeg(const QList<GpxPoint> &points)
{
    std::vector<double> legs;
    legs.reserve(size_t(points.size()));
    for (qsizetype i = 1; i < points.size(); ++i)
        legs.push_back(groundDistance(points[i - 1], points[i]));
    const auto middle = legs.begin() + qsizetype(legs.size() / 2);
    std::nth_element(legs.begin(), middle, legs.end());
    return *middle;
}

// Seconds from the earliest to the latest of three fixes; 0 unless all carry a time.
double timeSpan(const GpxPoint &a, const GpxPoint &b, const GpxPoint &c)
{
    if (!a.time || !b.time || !c.time)
        return 0.0;
    const qint64 ta = a.time->toMSecsSinceEpoch();
    const qint64 tb = b.time->toMSecsSinceEpoch();
    const qint64 tc = c.time->toMSecsSinceEpoch();
    return double(std::max({ta, tb, tc}) - std::min({ta, tb, tc})) / 1000.0;
}

struct Judge
{
    double spacing = 0.0; // WildSpacing times the median leg

    bool wildInAltitude(const GpxPoint &p, const GpxPoint &a, const GpxPoint &b) const
    {
        if (!p.elevation || !a.elevation || !b.elevation)
            return false;
        const double fromA = *p.elevation - *a.elevation;
        const double fromB = *p.elevation - *b.elevation;
        if (fromA * fromB <= 0) // between its neighbours, or level with one
            return false;
        const double jump = std::min(std::fabs(fromA), std::fabs(fromB));
        if (jump <= WildClimbFloor || jump <= WildAgreement * std::fabs(*a.elevation - *b.elevation))
            return false;
        // The ground or the time, whichever allows more: a pause without fixes may hide a climb.
        const double ground = std::min(groundDistance(a, p), groundDistance(p, b));
        const double reachable = std::max(WildSlope * ground, WildVerticalSpeed * timeSpan(a, p, b));
        return jump > reachable;
    }

    bool wildInPlace(const GpxPoint &p, const GpxPoint &a, const GpxPoint &b) const
    {
        const double toA = groundDistance(a, p);
        const double toB = groundDistance(p, b);
        if (std::min(toA, toB) <= WildJumpFloor)
            return false;
        const double allowed = std::max({groundDistance(a, b), spacing, WildGroundSpeed * timeSpan(a, p, b)});
        return toA + toB > WildDetour * allowed;
    }
};

} // namespace

WildPoints withoutWildPoints(const QList<GpxPoint> &points)
{
    WildPoints result;
    const qsizetype n = points.size();
    if (n < 3) {
        result.kept = points;
        return result;
    }
    const Judge judge{WildSpacing * medianLeg(points)};
    QList<qsizetype> wild;
    for (qsizetype i = 0; i < n; ++i) {
        // An end has one neighbour; the next one in stands in for the other.
        const qsizetype a = i == 0 ? 1 : i == n - 1 ? n - 2 : i - 1;
        const qsizetype b = i == 0 ? 2 : i == n - 1 ? n - 3 : i + 1;
        const GpxPoint &p = points[i];
        if (judge.wildInAltitude(p, points[a], points[b]) || judge.wildInPlace(p, points[a], points[b]))
            wild.append(i);
    }
    if (n - wild.size() < 2)
        wild.clear();
    // Most files have none: the points are then shared, not copied.
    if (wild.isEmpty()) {
        result.kept = points;
        return result;
    }
    result.kept.reserve(n - wild.size());
    qsizetype from = 0;
    for (const qsizetype i : wild) {
        result.kept.append(points.sliced(from, i - from));
        from = i + 1;
    }
    result.kept.append(points.sliced(from));
    result.dropped = int(wild.size());
    return result;
}

} // namespace gpx
