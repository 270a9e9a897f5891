#include "gpx/PointSelection.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <queue>
#include <set>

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

QList<WaypointMatch> nearbyWaypoints(const QList<Position> &track, const QList<Position> &waypoints)
{
    // About 55 m of latitude: points further north or south cannot be in reach.
    constexpr double latitudeReach = 0.0005;
    QList<WaypointMatch> matches;
    for (qsizetype w = 0; w < waypoints.size(); ++w) {
        WaypointMatch best{-1, int(w), WaypointReach};
        for (qsizetype i = 0; i < track.size(); ++i) {
            if (std::fabs(track[i].latitude - waypoints[w].latitude) > latitudeReach)
                continue;
            const double d = localDistance(track[i], waypoints[w]);
            if (d < best.distance || (best.point < 0 && d == best.distance)) {
                best.point = int(i);
                best.distance = d;
            }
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
