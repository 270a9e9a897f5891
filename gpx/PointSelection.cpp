// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/PointSelection.h"

#include "core/TextValues.h"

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

namespace {

// Douglas-Peucker one point at a time: of the gaps between kept points, the
// point furthest in altitude from the chord between its kept neighbours on
// the profile (distance × altitude). Kept points come first; it adds the rest.
class ShapeRefinement
{
public:
    ShapeRefinement(const QList<double> &distances, const QList<double> &altitudes, std::set<int> &kept,
                    double gap = 0.0)
        : m_distances(distances), m_altitudes(altitudes), m_kept(kept), m_gap(gap)
    {
        for (auto it = kept.begin(); std::next(it) != kept.end(); ++it)
            m_gaps.push(furthest(*it, *std::next(it)));
    }

    // Keeps the furthest point when it is off by `tolerance` metres or more,
    // and by something; false when none is.
    bool addFurthest(double tolerance)
    {
        if (m_gaps.empty())
            return false;
        const Gap gap = m_gaps.top();
        if (gap.point < 0 || gap.offset < tolerance)
            return false;
        m_gaps.pop();
        m_kept.insert(gap.point);
        m_gaps.push(furthest(gap.from, gap.point));
        m_gaps.push(furthest(gap.point, gap.to));
        return true;
    }

private:
    struct Gap
    {
        double offset;
        int from, to, point;
        bool operator<(const Gap &other) const { return offset < other.offset; }
    };

    // The point of (from, to) furthest from the chord, in metres of altitude.
    Gap furthest(int from, int to) const
    {
        Gap gap{0.0, from, to, -1};
        const double span = m_distances[to] - m_distances[from];
        for (int k = from + 1; k < to; ++k) {
            if (m_distances[k] - m_distances[from] < m_gap || m_distances[to] - m_distances[k] < m_gap)
                continue;
            const double t = span > 0 ? (m_distances[k] - m_distances[from]) / span : 0.0;
            const double offset =
                std::fabs(m_altitudes[k] - (m_altitudes[from] + t * (m_altitudes[to] - m_altitudes[from])));
            if (offset > gap.offset) {
                gap.offset = offset;
                gap.point = k;
            }
        }
        return gap;
    }

    const QList<double> &m_distances;
    const QList<double> &m_altitudes;
    std::set<int> &m_kept;
    double m_gap; // metres a point keeps from the ends of its gap
    std::priority_queue<Gap> m_gaps;
};

QList<int> everyPoint(int n)
{
    QList<int> all;
    all.reserve(n);
    for (int i = 0; i < n; ++i)
        all.append(i);
    return all;
}

// For each point, how far the profile goes down on one side before it
// reaches higher ground (or the end): a monotonic stack of the points not
// yet overtaken, each with the lowest value since the one below it. The
// points are taken from the start, or from the end; `equalIsHigher` says
// whether an equal value met before is higher ground.
QList<double> sideDescents(const QList<double> &values, bool forward, bool equalIsHigher)
{
    const int n = int(values.size());
    QList<double> descents(n, 0.0);
    struct Entry
    {
        int point;
        double lowest;
    };
    std::vector<Entry> stack;
    for (int step = 0; step < n; ++step) {
        const int i = forward ? step : n - 1 - step;
        double lowest = values[i];
        while (!stack.empty() && (values[stack.back().point] < values[i] ||
                                  (!equalIsHigher && values[stack.back().point] == values[i]))) {
            lowest = std::min(lowest, stack.back().lowest);
            stack.pop_back();
        }
        descents[i] = values[i] - lowest;
        stack.push_back({i, lowest});
    }
    return descents;
}

} // namespace

QList<int> selectPoints(const QList<double> &distances, const QList<double> &altitudes,
                        const QList<int> &required, int limit)
{
    const int n = int(altitudes.size());
    if (n <= limit)
        return everyPoint(n);

    std::set<int> kept{0, n - 1};
    for (int index : required) {
        if (int(kept.size()) >= limit)
            break;
        if (index >= 0 && index < n)
            kept.insert(index);
    }
    ShapeRefinement shape(distances, altitudes, kept);
    while (int(kept.size()) < limit && shape.addFurthest(0.5)) {
    }
    return QList<int>(kept.begin(), kept.end());
}

double walkingHours(const QList<double> &distances, const QList<double> &altitudes, const QList<int> &points)
{
    double hours = 0.0;
    double speed = 3.0;
    for (qsizetype k = 1; k < points.size(); ++k) {
        const int from = points[k - 1], to = points[k];
        const double metres = distances[to] - distances[from];
        if (!(metres > 0))
            continue;
        const double gradient = core::snap12(std::fabs(altitudes[to] - altitudes[from]) / metres * 100.0);
        if (gradient <= 100)
            speed = gradient >= 10 ? 3.0 : gradient >= 4 ? 4.0 : 5.0;
        hours += metres / 1000.0 / speed;
    }
    return hours;
}

QList<int> summitsAndLows(const QList<double> &altitudes, double relief)
{
    struct Found
    {
        double relief;
        int point;
    };
    std::vector<Found> found;
    QList<double> values = altitudes;
    for (int side = 0; side < 2; ++side) {
        if (side == 1) {
            for (double &v : values)
                v = -v;
        }
        const QList<double> before = sideDescents(values, true, true);
        const QList<double> after = sideDescents(values, false, false);
        for (qsizetype i = 0; i < values.size(); ++i) {
            const double r = std::min(before[i], after[i]);
            if (r >= relief)
                found.push_back({r, int(i)});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.relief != b.relief ? a.relief > b.relief : a.point < b.point;
    });
    QList<int> points;
    for (const Found &f : found)
        points.append(f.point);
    return points;
}

QList<int> choosePoints(const QList<double> &distances, const QList<double> &altitudes,
                        const QList<int> &named, PointSource source, int limit)
{
    const int n = int(altitudes.size());
    if (n <= 2 || (source == PointSource::Planned && n <= limit))
        return everyPoint(n);

    std::set<int> kept;
    const auto keep = [&](int index) {
        if (index >= 0 && index < n && int(kept.size()) < limit)
            kept.insert(index);
    };
    keep(0);
    keep(n - 1);
    for (int index : named)
        keep(index);
    const int namedPoints = int(kept.size()) - 2;
    keep(int(std::max_element(altitudes.begin(), altitudes.end()) - altitudes.begin()));
    keep(int(std::min_element(altitudes.begin(), altitudes.end()) - altitudes.begin()));

    const double length = distances[n - 1] - distances[0];
    const double spaced = std::isfinite(length) ? std::floor(std::max(length, 0.0) / PointSpacing) : 0.0;
    const int budget = int(std::min(double(limit), std::max(2.0, spaced) + namedPoints));
    if (n <= budget)
        return everyPoint(n);

    for (int index : summitsAndLows(altitudes, MinimumRelief)) {
        if (int(kept.size()) >= budget)
            break;
        kept.insert(index);
    }
    ShapeRefinement shape(distances, altitudes, kept, ShapeGap);
    while (int(kept.size()) < budget && shape.addFurthest(0.5)) {
    }

    const double everyPointHours = walkingHours(distances, altitudes, everyPoint(n));
    const auto offBy = [&] {
        const double hours = walkingHours(distances, altitudes, QList<int>(kept.begin(), kept.end()));
        return std::fabs(hours - everyPointHours) > TimeTolerance * everyPointHours;
    };
    ShapeRefinement closer(distances, altitudes, kept);
    while (int(kept.size()) < limit && offBy() && closer.addFurthest(0.0)) {
    }
    return QList<int>(kept.begin(), kept.end());
}

} // namespace gpx
