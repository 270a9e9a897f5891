// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/WalkingStandard.h"

#include <algorithm>
#include <cmath>

namespace route {

namespace {

bool usableRate(double rate)
{
    return std::isfinite(rate) && rate > 0.0;
}

} // namespace

std::optional<double> standardHours(double legKm, double ascentMetres, double descentMetres,
                                    const WalkingRates &rates)
{
    if (!std::isfinite(legKm) || !std::isfinite(ascentMetres) || !std::isfinite(descentMetres))
        return std::nullopt;
    if (!usableRate(rates.kmPerHour) || !usableRate(rates.ascentMetresPerHour) ||
        !usableRate(rates.descentMetresPerHour))
        return std::nullopt;
    const double horizontal = std::fabs(legKm) / rates.kmPerHour;
    const double vertical = std::fabs(ascentMetres) / rates.ascentMetresPerHour +
                            std::fabs(descentMetres) / rates.descentMetresPerHour;
    return std::max(horizontal, vertical) + std::min(horizontal, vertical) / 2.0;
}

QString keptRatesSource(int walks, double hours)
{
    const qint64 minutes = std::isfinite(hours) ? std::llround(std::clamp(hours, 0.0, 1e6) * 60.0) : 0;
    return QStringLiteral("d'après %1 %2, %3 h %4 de marche")
        .arg(walks)
        .arg(walks > 1 ? QStringLiteral("marches") : QStringLiteral("marche"))
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace route
