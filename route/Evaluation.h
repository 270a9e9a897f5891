// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <optional>

namespace route {

// The route computations run under one error rule: a step whose value cannot
// be evaluated (a division by zero, an overflow, a value that is not a number)
// is abandoned, and what it would have set keeps its previous value.

// A computed value is usable only when finite.
inline std::optional<double> finite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

inline std::optional<double> divide(double dividend, double divisor)
{
    if (divisor == 0.0)
        return std::nullopt;
    return finite(dividend / divisor);
}

// Assigns only an evaluated value.
inline void assign(double &target, std::optional<double> value)
{
    if (value)
        target = *value;
}

} // namespace route
