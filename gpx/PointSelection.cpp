// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/PointSelection.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <queue>
#include <set>
#include <vector>

namespace gpx {

QList<double> cumulativeDistances(const QList<Position> &points)
{
    QList<double> distances;
    distances.reserve(points.size());
    double total = 0.0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (i > 0)
            total += ellipsoidDistance(points[i - 1], points[i]);
        distances.append(total);
    }
    return distances;
}

QList<double> filledElevations(const QList<double> &distances, const QList<std::optional<double>> &elevations)
{
    const qsizetype n = elevations.size();
    QList<double> filled(n, 0.0);
    qsizetype previous = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (!elevations[i])
            continue;
        filled[i] = *elevations[i];
        if (previous < 0) {
            for (qsizetype k = 0; k < i; ++k)
                filled[k] = filled[i];
        } else {
            const double span = distances[i] - distances[previous];
            for (qsizetype k = previous + 1; k < i; ++k) {
                const double t = span > 0 ? (distances[k] - distances[previous]) / span : 0.0;
                filled[k] = filled[previous] + t * (filled[i] - filled[previous]);
            }
        }
        previous = i;
    }
    if (previous >= 0) {
        for (qsizetype k = previous + 1; k < n; ++k)
            filled[k] = filled[previous];
    }
    return filled;
}

QList<double> smoothedElevations(const QList<double> &distances, const QList<double> &elevations)
{
    const qsizetype n = elevations.size();
    QList<double> smoothed(n, 0.0);
    // A window sliding along the track: [begin, end) holds the points in reach.
    qsizetype begin = 0, end = 0;
    double sum = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        while (end < n && distances[end] <= distances[i] + SmoothingReach)
            sum += elevations[end++];
        while (distances[begin] < distances[i] - SmoothingReach)
            sum -= elevations[begin++];
        smoothed[i] = sum / double(end - begin);
    }
    return smoothed;
}

namespace {

// About 55 m of latitude: points further north or south cannot be in reach.
constexpr double LatitudeReach = 0.0005;

qint64 band(double latitude)
{
    return qint64(std::floor(latitude / LatitudeReach));
}

// At least how many metres of localDistance each degree east or west is for
// a point in reach of a place at this latitude; 0 so near a pole that any
// longitude may be in reach.
double metresPerDegreeEastWest(double latitude)
{
    // The cosine localDistance takes is of the mean latitude, at most
    // LatitudeReach / 2 further from the equator; a radius smaller than the
    // Earth's, and a margin for rounding, keep this a lower bound.
    constexpr double smallRadius = 6.3e6;
    const double poleward = std::min(90.0, std::fabs(latitude) + 2 * LatitudeReach);
    const double cosine = std::cos(poleward * std::numbers::pi / 180);
    return cosine > 1e-6 ? smallRadius * cosine * std::numbers::pi / 180 / 1.01 : 0.0;
}

} // namespace

QList<WaypointMatch> nearbyWaypoints(const QList<Position> &track, const QList<Position> &waypoints)
{
    // The track points in bands of latitude, each sorted by longitude: a
    // waypoint looks only at the stretch of the few bands that can be in
    // reach, not at the whole track.
    struct Entry
    {
        qint64 band;
        double longitude;
        int point;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(track.size()));
    for (qsizetype i = 0; i < track.size(); ++i)
        entries.push_back({band(track[i].latitude), track[i].longitude, int(i)});
    const auto before = [](const Entry &a, const Entry &b) {
        return a.band != b.band ? a.band < b.band : a.longitude < b.longitude;
    };
    std::sort(entries.begin(), entries.end(), before);

    QList<WaypointMatch> matches;
    for (qsizetype w = 0; w < waypoints.size(); ++w) {
        const Position &waypoint = waypoints[w];
        const double perDegree = metresPerDegreeEastWest(waypoint.latitude);
        // The nearest point within WaypointReach, the first of the track among equals.
        WaypointMatch best{-1, int(w), WaypointReach};
        const auto consider = [&](const Entry &entry) {
            const Position &point = track[entry.point];
            if (std::fabs(point.latitude - waypoint.latitude) > LatitudeReach)
                return;
            const double d = localDistance(point, waypoint);
            if (d > WaypointReach)
                return;
            if (best.point < 0 || d < best.distance || (d == best.distance && entry.point < best.point)) {
                best.point = entry.point;
                best.distance = d;
            }
        };
        // Points further east or west than the best distance allows cannot be nearer.
        const auto mayBeNearer = [&](const Entry &entry) {
            return std::fabs(entry.longitude - waypoint.longitude) * perDegree <= best.distance;
        };
        // One band more on each side: a latitude at a band's edge may fall either way.
        for (qint64 b = band(waypoint.latitude - LatitudeReach) - 1;
             b <= band(waypoint.latitude + LatitudeReach) + 1; ++b) {
            const auto middle =
                std::lower_bound(entries.begin(), entries.end(), Entry{b, waypoint.longitude, 0}, before);
            for (auto it = middle; it != entries.end() && it->band == b && mayBeNearer(*it); ++it)
                consider(*it);
            for (auto it = middle;
                 it != entries.begin() && std::prev(it)->band == b && mayBeNearer(*std::prev(it)); --it)
                consider(*std::prev(it));
        }
        if (best.point >= 0)
            matches.append(best);
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](const WaypointMatch &a, const WaypointMatch &b) { return a.distance < b.distance; });
    return matches;
}

QList<int> selectPoints(const QList<double> &distances, const QList<double> &altitudes,
                        const QList<int> &required, int limit)
{
    const int n = int(altitudes.size());
    QList<int> all;
    if (n <= limit) {
        for (int i = 0; i < n; ++i)
            all.append(i);
        return all;
    }

    std::set<int> kept{0, n - 1};
    for (int index : required) {
        if (int(kept.size()) >= limit)
            break;
        if (index >= 0 && index < n)
            kept.insert(index);
    }

    // The point of (from, to) furthest from the chord, in metres of altitude.
    struct Gap
    {
        double offset;
        int from, to, point;
        bool operator<(const Gap &other) const { return offset < other.offset; }
    };
    auto furthest = [&](int from, int to) {
        Gap gap{0.0, from, to, -1};
        const double span = distances[to] - distances[from];
        for (int k = from + 1; k < to; ++k) {
            const double t = span > 0 ? (distances[k] - distances[from]) / span : 0.0;
            const double offset =
                std::fabs(altitudes[k] - (altitudes[from] + t * (altitudes[to] - altitudes[from])));
            if (offset > gap.offset) {
                gap.offset = offset;
                gap.point = k;
            }
        }
        return gap;
    };
    std::priority_queue<Gap> gaps;
    for (auto it = kept.begin(); std::next(it) != kept.end(); ++it)
        gaps.push(furthest(*it, *std::next(it)));
    while (int(kept.size()) < limit && !gaps.empty()) {
        const Gap gap = gaps.top();
        gaps.pop();
        if (gap.point < 0 || gap.offset < 0.5)
            break;
        kept.insert(gap.point);
        gaps.push(furthest(gap.from, gap.point));
        gaps.push(furthest(gap.point, gap.to));
    }
    return QList<int>(kept.begin(), kept.end());
}

} // namespace gpx
