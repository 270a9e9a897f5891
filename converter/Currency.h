// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace converter {

// A money amount counted in ten-thousandths of its unit, in a signed 64-bit
// integer (about ±9.22 × 10^14 units). Arithmetic in it is exact; the one
// rounding happens when a double comes in.
class Currency
{
public:
    static constexpr std::int64_t Scale = 10000;

    // The double times 10000 (in double precision), rounded to the nearest whole
    // count with an exact half going to the even count. Nothing for an infinity,
    // a NaN or a value outside the range.
    static std::optional<Currency> fromDouble(double value);
    static constexpr Currency fromTenThousandths(std::int64_t count) { return Currency(count); }

    // Exact product; nothing when it leaves the range.
    std::optional<Currency> times(std::int64_t factor) const;

    // The nearest double to the amount, even where the count itself has more
    // digits than a double holds.
    double toDouble() const;

    std::int64_t tenThousandths() const { return m_count; }

    friend bool operator==(Currency, Currency) = default;

private:
    explicit constexpr Currency(std::int64_t count) : m_count(count) {}

    std::int64_t m_count = 0;
};

} // namespace converter
