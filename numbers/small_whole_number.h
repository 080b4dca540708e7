// A double that is a whole number other than zero below 10^15 in magnitude: its own digits,
// at most 15, are both the digits that NumberToText shows (its 18-digit scaled number ends in
// 000, and the scaling errs by less than one unit of it) and the shortest that read back to
// it (no shorter digits lie within half a unit of it, the unit being 1 or less); so both its
// number text and its JSON number are the integer's digits. Zero is not one: the integer
// would lose its sign.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

inline constexpr double SmallWholeNumberLimit = 1e15;

// The integer, which holds such a value exactly (a cast takes less than trunc), or nothing.
inline std::optional<std::int64_t> SmallWholeNumber(double value) {
    if (value == 0 || !(std::fabs(value) < SmallWholeNumberLimit))
        return std::nullopt;
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) != value)
        return std::nullopt;
    return whole;
}
