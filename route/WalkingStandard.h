// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace route {

// The walking time of the hiking standard DIN 33466, as the Alpine clubs apply it.
inline constexpr double StandardKmPerHour = 4.0;
inline constexpr double StandardAscentMetresPerHour = 300.0;
inline constexpr double StandardDescentMetresPerHour = 500.0;

// The standard's three rates; a walker who kept their own puts them in its place.
struct WalkingRates
{
    double kmPerHour = StandardKmPerHour;
    double ascentMetresPerHour = StandardAscentMetresPerHour;
    double descentMetresPerHour = StandardDescentMetresPerHour;

    friend bool operator==(const WalkingRates &, const WalkingRates &) = default;
};

// The rates a walker kept, learned from `walks` recorded walks of `hours` of walking in all.
struct KeptRates
{
    WalkingRates rates;
    int walks = 0;
    double hours = 0.0;

    friend bool operator==(const KeptRates &, const KeptRates &) = default;
};

/*
 * The hours of one stretch: the horizontal time (distance at 4 km/h) and the
 * vertical time (ascent at 300 m/h plus descent at 500 m/h), the larger of the
 * two plus half the smaller.
 *
 * It is meant for each leg between two points, as the standard's own examples
 * take stretches between points: the sheet shows a time beside each leg and
 * the legs' times must add up to the total. The maximum and the minimum are not
 * additive, so the sum over the legs differs from the formula applied once to
 * the whole route's distance, ascent and descent; the sum is what is shown.
 *
 * Signs are ignored (an ascent or descent is a size); a non-finite input, or a
 * rate that is not a positive number, gives no value.
 */
std::optional<double> standardHours(double legKm, double ascentMetres, double descentMetres,
                                    const WalkingRates &rates = {});

// « d'après 3 marches, 14 h 20 de marche », the walking time to the nearest minute.
QString keptRatesSource(int walks, double hours);

} // namespace route
