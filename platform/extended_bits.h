// The bit pattern of an 80-bit extended value as the x87 unit stores it: the 64-bit
// significand with its integer bit, then the sign and the 15-bit biased exponent.
#pragma once

#include <cstdint>

struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signExponent;

    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};
