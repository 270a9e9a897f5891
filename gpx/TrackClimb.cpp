#include "gpx/TrackClimb.h"

#include "gpx/PointSelection.h"

#include <algorithm>

namespace gpx {

std::optional<TrackClimb> trackClimb(const QList<GpxPoint> &points)
{
    QList<Position> places;
    QList<std::optional<double>> recorded;
    places.reserve(points.size());
    recorded.reserve(points.size());
    for (const GpxPoint &point : points) {
        places.append(point.position);
        recorded.append(point.elevation);
    }
    if (std::none_of(recorded.begin(), recorded.end(), [](const auto &e) { return e.has_value(); }))
        return std::nullopt;
    const QList<double> distances = cumulativeDistances(places);
    return hysteresisClimb(smoothedElevations(distances, filledElevations(distances, recorded)));
}

TrackClimb hysteresisClimb(const QList<double> &elevations, double hysteresis)
{
    TrackClimb sums;
    if (elevations.isEmpty())
        return sums;
    enum class Trend
    {
        Unknown,
        Rising,
        Falling
    };
    Trend trend = Trend::Unknown;
    // Before the first turn: the lowest and highest seen. Then: the last
    // counted turn, and the furthest point reached since in the trend's way.
    double low = elevations.first();
    double high = elevations.first();
    double turn = 0.0;
    double furthest = 0.0;
    for (const double e : elevations) {
        switch (trend) {
        case Trend::Unknown:
            low = std::min(low, e);
            high = std::max(high, e);
            if (e - low >= hysteresis) {
                trend = Trend::Rising;
                turn = low;
                furthest = e;
            } else if (high - e >= hysteresis) {
                trend = Trend::Falling;
                turn = high;
                furthest = e;
            }
            break;
        case Trend::Rising:
            if (e > furthest) {
                furthest = e;
            } else if (furthest - e >= hysteresis) {
                sums.climb += furthest - turn;
                turn = furthest;
                furthest = e;
                trend = Trend::Falling;
            }
            break;
        case Trend::Falling:
            if (e < furthest) {
                furthest = e;
            } else if (e - furthest >= hysteresis) {
                sums.descent += turn - furthest;
                turn = furthest;
                furthest = e;
                trend = Trend::Rising;
            }
            break;
        }
    }
    // The last rise or fall counts up to where it got.
    if (trend == Trend::Rising)
        sums.climb += furthest - turn;
    else if (trend == Trend::Falling)
        sums.descent += turn - furthest;
    return sums;
}

} // namespace gpx
