// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/Currency.h"

#include <cmath>

namespace converter {

namespace {

// Ties to even without depending on the floating-point rounding mode.
double roundHalfToEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower; // exact for every finite double
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

} // namespace

std::optional<Currency> Currency::fromDouble(double value)
{
    const double scaled = value * double(Scale);
    if (!std::isfinite(scaled))
        return std::nullopt;
    const double rounded = roundHalfToEven(scaled);
    // -2^63 and 2^63 are both exact doubles; the counts are [-2^63, 2^63). The
    // test comes before the cast, which is undefined outside that range.
    constexpr double limit = 9223372036854775808.0;
    if (!(rounded >= -limit && rounded < limit))
        return std::nullopt;
    return Currency(static_cast<std::int64_t>(rounded));
}

std::optional<Currency> Currency::times(std::int64_t factor) const
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(m_count, factor, &product))
        return std::nullopt;
    return Currency(product);
}

double Currency::toDouble() const
{
    constexpr std::int64_t exactCounts = std::int64_t(1) << 53;
    if (m_count > -exactCounts && m_count < exactCounts)
        return double(m_count) / double(Scale);
    // Beyond 2^53 the count is no exact double: the whole units still are, so
    // only the final sum rounds.
    const std::int64_t whole = m_count / Scale;
    const std::int64_t rest = m_count % Scale;
    return double(whole) + double(rest) / double(Scale);
}

} // namespace converter
