// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/TrackClimb.h"

#include "gpx/TrackProfile.h"

#include <algorithm>

namespace gpx {

std::optional<TrackClimb> trackClimb(const QList<GpxPoint> &points)
{
    const std::optional<TrackProfile> profile = trackProfile(points);
    if (!profile)
        return std::nullopt;
    return hysteresisClimb(profile->elevations);
}

namespace {

// Follows the elevations from turn to turn: a rise or a fall counts once the
// way back from its furthest point reaches the hysteresis.
class TurnFollower
{
public:
    TurnFollower(double first, double hysteresis) : m_hysteresis(hysteresis), m_low(first), m_high(first) {}

    void take(double e)
    {
        switch (m_trend) {
        case Trend::Unknown:
            findFirstTurn(e);
            break;
        case Trend::Rising:
            followRise(e);
            break;
        case Trend::Falling:
            followFall(e);
            break;
        }
    }

    // The last rise or fall counts up to where it got.
    TrackClimb finish() const
    {
        TrackClimb sums = m_sums;
        if (m_trend == Trend::Rising)
            sums.climb += m_furthest - m_turn;
        else if (m_trend == Trend::Falling)
            sums.descent += m_turn - m_furthest;
        return sums;
    }

private:
    enum class Trend
    {
        Unknown,
        Rising,
        Falling
    };

    void findFirstTurn(double e)
    {
        m_low = std::min(m_low, e);
        m_high = std::max(m_high, e);
        if (e - m_low >= m_hysteresis)
            startTrend(Trend::Rising, m_low, e);
        else if (m_high - e >= m_hysteresis)
            startTrend(Trend::Falling, m_high, e);
    }

    void followRise(double e)
    {
        if (e > m_furthest) {
            m_furthest = e;
        } else if (m_furthest - e >= m_hysteresis) {
            m_sums.climb += m_furthest - m_turn;
            startTrend(Trend::Falling, m_furthest, e);
        }
    }

    void followFall(double e)
    {
        if (e < m_furthest) {
            m_furthest = e;
        } else if (e - m_furthest >= m_hysteresis) {
            m_sums.descent += m_turn - m_furthest;
            startTrend(Trend::Rising, m_furthest, e);
        }
    }

    void startTrend(Trend trend, double turn, double e)
    {
        m_trend = trend;
        m_turn = turn;
        m_furthest = e;
    }

    const double m_hysteresis;
    TrackClimb m_sums;
    Trend m_trend = Trend::Unknown;
    // Before the first turn: the lowest and highest seen. Then: the last
    // counted turn, and the furthest point reached since in the trend's way.
    double m_low;
    double m_high;
    double m_turn = 0.0;
    double m_furthest = 0.0;
};

} // namespace

TrackClimb hysteresisClimb(const QList<double> &elevations, double hysteresis)
{
    if (elevations.isEmpty())
        return TrackClimb();
    TurnFollower follower(elevations.first(), hysteresis);
    for (const double e : elevations)
        follower.take(e);
    return follower.finish();
}

} // namespace gpx
