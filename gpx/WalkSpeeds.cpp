// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/WalkSpeeds.h"

#include <algorithm>
#include <cmath>

namespace gpx {

namespace {

// The elevation at a distance along the track, between the fixes around it.
class Profile
{
public:
    // Keeps references, not copies: both lists must outlive the object, be of equal length and
    // hold at least one element.
    Profile(const QList<double> &distances, const QList<double> &elevations)
        : m_distances(distances), m_elevations(elevations)
    {
    }

    double length() const { return m_distances.last(); }

    // `hint` is an index close to `s`: every leg looks up a few points around
    // itself, and a search from there saves a search of the whole track.
    double at(double s, qsizetype hint) const
    {
        const qsizetype i = upperBound(s, hint);
        if (i == 0)
            return m_elevations.first();
        if (i == m_distances.size())
            return m_elevations.last();
        const double span = m_distances[i] - m_distances[i - 1];
        const double t = span > 0 ? (s - m_distances[i - 1]) / span : 1.0;
        return m_elevations[i - 1] + t * (m_elevations[i] - m_elevations[i - 1]);
    }

private:
    // std::upper_bound over the whole track, within the stretch around `hint`
    // that holds it: widened until the distance before it is at most s and
    // the one at its end beyond s.
    qsizetype upperBound(double s, qsizetype hint) const
    {
        const qsizetype n = m_distances.size();
        qsizetype begin = std::clamp<qsizetype>(hint, 0, n);
        qsizetype end = begin;
        for (qsizetype step = 1; begin > 0 && m_distances[begin - 1] > s; step *= 2)
            begin = std::max<qsizetype>(0, begin - step);
        for (qsizetype step = 1; end < n && m_distances[end] <= s; step *= 2)
            end = std::min(n, end + step);
        return std::upper_bound(m_distances.begin() + begin, m_distances.begin() + end, s) -
               m_distances.begin();
    }

    const QList<double> &m_distances;
    const QList<double> &m_elevations;
};

// The gradient in percent of the leg from `from` to `to` (metres along the
// track), over the straightest window of GradientReach metres holding it;
// negative going down.
double legGradient(const Profile &profile, double from, double to, qsizetype hint)
{
    const double total = profile.length();
    const double reach = std::max(GradientReach, to - from);
    if (total <= 0.0)
        return 0.0;
    const double starts[] = {to - reach, (from + to - reach) / 2, from};
    double best = 0.0;
    double bestBend = -1.0;
    for (double lo : starts) {
        // Slid back inside the track; a track shorter than the reach is one window.
        lo = std::clamp(lo, 0.0, std::max(0.0, total - reach));
        const double hi = std::min(total, lo + reach);
        const double start = profile.at(lo, hint);
        const double end = profile.at(hi, hint);
        double bend = 0.0;
        for (const double q : {0.25, 0.5, 0.75})
            bend =
                std::max(bend, std::fabs(profile.at(lo + q * (hi - lo), hint) - (start + q * (end - start))));
        if (bestBend < 0.0 || bend < bestBend) {
            bestBend = bend;
            best = hi > lo ? 100.0 * (end - start) / (hi - lo) : 0.0;
        }
    }
    return best;
}

// The drawing's class of an absolute gradient; none beyond MaxGradient.
std::optional<int> gradientClass(double gradient)
{
    if (gradient > MaxGradient)
        return std::nullopt;
    if (gradient >= SteepGradient)
        return 2;
    return gradient >= MediumGradient ? 1 : 0;
}

} // namespace

std::optional<WalkSpeeds> walkSpeeds(const QList<GpxPoint> &points)
{
    const qsizetype timed =
        std::count_if(points.begin(), points.end(), [](const GpxPoint &p) { return p.time.has_value(); });
    // Without times no profile is worth working out.
    const std::optional<TrackProfile> track = timed < 2 ? std::nullopt : trackProfile(points);
    if (!track)
        return std::nullopt;
    return walkSpeeds(points, *track);
}

std::optional<WalkSpeeds> walkSpeeds(const QList<GpxPoint> &points, const TrackProfile &track)
{
    const qsizetype timed =
        std::count_if(points.begin(), points.end(), [](const GpxPoint &p) { return p.time.has_value(); });
    if (timed < 2 || track.distances.size() != points.size())
        return std::nullopt;
    const QList<double> &distances = track.distances;
    const QList<double> &elevations = track.elevations;
    const Profile profile(distances, elevations);

    std::array<double, 3> metres{};
    std::array<double, 3> seconds{};
    double climbed = 0.0, climbingSeconds = 0.0;
    double descended = 0.0, descendingSeconds = 0.0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const std::optional<QDateTime> &start = points[i - 1].time;
        const std::optional<QDateTime> &end = points[i].time;
        if (!start || !end)
            continue;
        const qint64 milliseconds = start->msecsTo(*end);
        // Fixes out of order, repeated or a glitch's instant later say nothing of a pace.
        if (milliseconds < GlitchGapMilliseconds || milliseconds > StopGapSeconds * 1000)
            continue;
        const double elapsed = double(milliseconds) / 1000.0;
        const double leg = distances[i] - distances[i - 1];
        const double kmh = leg / elapsed * 3.6;
        if (kmh < StopSpeedKmh || kmh > GlitchSpeedKmh)
            continue;
        const double gradient = legGradient(profile, distances[i - 1], distances[i], i);
        const std::optional<int> c = gradientClass(std::fabs(gradient));
        if (!c)
            continue;
        metres[*c] += leg;
        seconds[*c] += elapsed;
        if (*c == 2) {
            const double rise = elevations[i] - elevations[i - 1];
            if (gradient > 0.0) {
                climbed += std::max(0.0, rise);
                climbingSeconds += elapsed;
            } else {
                descended += std::max(0.0, -rise);
                descendingSeconds += elapsed;
            }
        }
    }

    WalkSpeeds speeds;
    bool any = false;
    for (int c = 0; c < 3; ++c) {
        if (metres[c] < MinClassMetres || seconds[c] <= 0.0)
            continue;
        // Judged as shown: a box never holds a speed the question called implausible.
        const double kmh = std::round((metres[c] / 1000.0) / (seconds[c] / 3600.0) * 10.0) / 10.0;
        if (kmh < MinPlausibleKmh || kmh > MaxPlausibleKmh) {
            speeds.implausible[c] = kmh;
            continue;
        }
        speeds.kmh[c] = kmh;
        any = true;
    }
    if (!any)
        return std::nullopt;
    speeds.walkingHours = (seconds[0] + seconds[1] + seconds[2]) / 3600.0;
    // On the flat the standard's time is the horizontal one: its speed is V1's.
    speeds.flatKmh = speeds.kmh[0];
    const auto rate = [](double height, double elapsed, double low, double high) -> std::optional<double> {
        if (height < MinRateMetres || elapsed <= 0.0)
            return std::nullopt;
        const double perHour = std::round(height / (elapsed / 3600.0));
        if (perHour < low || perHour > high)
            return std::nullopt;
        return perHour;
    };
    speeds.ascentMetresPerHour = rate(climbed, climbingSeconds, MinPlausibleAscent, MaxPlausibleAscent);
    speeds.descentMetresPerHour =
        rate(descended, descendingSeconds, MinPlausibleDescent, MaxPlausibleDescent);
    return speeds;
}

QString speedText(double kmh, const QLocale &locale)
{
    // No digit groups: the box reads the text back as a number.
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(kmh, 'f', 1);
}

QString walkSpeedsQuestion(const WalkSpeeds &speeds, const std::array<QString, 3> &boxTexts,
                           const QLocale &locale)
{
    QStringList figures;
    for (int c = 0; c < 3; ++c) {
        const QString figure = speeds.kmh[c] ? speedText(*speeds.kmh[c], locale) : boxTexts[c].trimmed();
        figures << QStringLiteral("V%1 %2 km/h").arg(c + 1).arg(figure);
    }
    QStringList leftOut;
    for (int c = 0; c < 3; ++c) {
        if (speeds.implausible[c])
            leftOut
                << QStringLiteral("V%1 %2 km/h").arg(c + 1).arg(speedText(*speeds.implausible[c], locale));
    }
    QString question = QStringLiteral("Cette trace est une marche enregistrée : utiliser ses vitesses ? ") +
                       figures.join(QStringLiteral(", "));
    if (!leftOut.isEmpty()) {
        question += (leftOut.size() == 1
                         ? QStringLiteral(". Vitesse mesurée non retenue, hors de %1 à %2 km/h : ")
                         : QStringLiteral(". Vitesses mesurées non retenues, hors de %1 à %2 km/h : "))
                        .arg(locale.toString(MinPlausibleKmh), locale.toString(MaxPlausibleKmh)) +
                    leftOut.join(QStringLiteral(", "));
    }
    return question;
}

} // namespace gpx
