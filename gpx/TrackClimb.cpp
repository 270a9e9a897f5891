// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/TrackClimb.h"

#include <algorithm>

namespace gpx {

std::optional<TrackClimb> trackClimb(const QList<GpxPoint> &points)
{
    const std::optional<TrackProfile> profile = trackProfile(points);
    if (!profile)
        return std::nullopt;
    return profileClimb(*profile);
}

TrackClimb profileClimb(const TrackProfile &profile)
{
    return hysteresisClimb(profile.elevations);
}

namespace {

// Follows the elevations from turn to turn: a rise or a fall counts once the
// way back from its furthest point reaches the hysteresis.
class TurnFollower
{
public:
    TurnFollower(double first, double hysteresis)
        : m_hysteresis(hysteresis), m_low{0, first}, m_high{0, first}
    {
    }

    void take(qsizetype index, double e)
    {
        switch (m_trend) {
        case Trend::Unknown:
            findFirstTurn(index, e);
            break;
        case Trend::Rising:
            followRise(index, e);
            break;
        case Trend::Falling:
            followFall(index, e);
            break;
        }
    }

    // The last rise or fall counts up to where it got.
    QList<ClimbTurn> finish() const
    {
        QList<ClimbTurn> turns = m_turns;
        if (m_trend != Trend::Unknown)
            turns.append(m_furthest);
        return turns;
    }

private:
    enum class Trend
    {
        Unknown,
        Rising,
        Falling
    };

    void findFirstTurn(qsizetype index, double e)
    {
        if (e < m_low.elevation)
            m_low = {index, e};
        if (e > m_high.elevation)
            m_high = {index, e};
        if (e - m_low.elevation >= m_hysteresis)
            startTrend(Trend::Rising, m_low, {index, e});
        else if (m_high.elevation - e >= m_hysteresis)
            startTrend(Trend::Falling, m_high, {index, e});
    }

    void followRise(qsizetype index, double e)
    {
        if (e > m_furthest.elevation)
            m_furthest = {index, e};
        else if (m_furthest.elevation - e >= m_hysteresis)
            startTrend(Trend::Falling, m_furthest, {index, e});
    }

    void followFall(qsizetype index, double e)
    {
        if (e < m_furthest.elevation)
            m_furthest = {index, e};
        else if (e - m_furthest.elevation >= m_hysteresis)
            startTrend(Trend::Rising, m_furthest, {index, e});
    }

    void startTrend(Trend trend, ClimbTurn turn, ClimbTurn reached)
    {
        m_trend = trend;
        m_turns.append(turn);
        m_furthest = reached;
    }

    const double m_hysteresis;
    QList<ClimbTurn> m_turns;
    Trend m_trend = Trend::Unknown;
    // Before the first turn: the lowest and highest seen. Then: the furthest
    // point reached since the last turn in the trend's way.
    ClimbTurn m_low;
    ClimbTurn m_high;
    ClimbTurn m_furthest;
};

} // namespace

QList<ClimbTurn> climbTurns(const QList<double> &elevations, double hysteresis)
{
    if (elevations.isEmpty())
        return {};
    TurnFollower follower(elevations.first(), hysteresis);
    for (qsizetype i = 0; i < elevations.size(); ++i)
        follower.take(i, elevations[i]);
    return follower.finish();
}

TrackClimb hysteresisClimb(const QList<double> &elevations, double hysteresis)
{
    const QList<ClimbTurn> turns = climbTurns(elevations, hysteresis);
    TrackClimb sums;
    for (qsizetype t = 1; t < turns.size(); ++t) {
        const double from = turns[t - 1].elevation;
        const double to = turns[t].elevation;
        if (to > from)
            sums.climb += to - from;
        else
            sums.descent += from - to;
    }
    return sums;
}

QList<route::ClimbDescent> legClimbs(const QList<double> &elevations, const QList<int> &kept,
                                     double hysteresis)
{
    QList<route::ClimbDescent> legs(kept.size());
    if (kept.size() < 2)
        return legs;
    const QList<ClimbTurn> turns = climbTurns(elevations, hysteresis);
    qsizetype leg = 1;
    for (qsizetype t = 1; t < turns.size(); ++t) {
        const ClimbTurn &from = turns[t - 1];
        const ClimbTurn &to = turns[t];
        const bool rising = to.elevation > from.elevation;
        const double low = std::min(from.elevation, to.elevation);
        const double high = std::max(from.elevation, to.elevation);
        // Each leg takes how far the rise (fall) got past its best so far
        // within it: never negative, and the parts add up to the whole.
        double reached = from.elevation;
        for (qsizetype i = from.index + 1; i <= to.index; ++i) {
            while (leg < kept.size() - 1 && kept[leg] < i)
                ++leg;
            const double e = std::clamp(elevations[i], low, high);
            if (rising && e > reached) {
                legs[leg].climb += e - reached;
                reached = e;
            } else if (!rising && e < reached) {
                legs[leg].descent += reached - e;
                reached = e;
            }
        }
    }
    return legs;
}

} // namespace gpx
