// Extended values built from their bits, for the tests of the number texts.
#pragma once

#include "platform/extended.h"

#include <cstdint>

namespace extended_values {

inline constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
inline constexpr int Bias = 16383;

inline constexpr Extended Largest = Extended::FromBits(0x7FFE, ~std::uint64_t{0});
inline constexpr Extended SmallestSubnormal = Extended::FromBits(0, 1);
inline constexpr Extended Infinity = Extended::FromBits(0x7FFF, IntegerBit);
inline constexpr Extended QuietNaN = Extended::FromBits(0x7FFF, 0xC000000000000000);

// significand * 2^(n - 63) for n from -16445 up to the largest exponent, 16383; below the
// normal range the significand is shifted into the subnormal grid.
inline Extended Scaled(std::uint64_t significand, int n) {
    if (n >= 1 - Bias)
        return Extended::FromBits(static_cast<std::uint16_t>(n + Bias), significand);
    return Extended::FromBits(0, significand >> (1 - Bias - n));
}

// The neighbours of a positive finite value, one unit in the last place away.
inline Extended NextDown(Extended x) {
    ExtendedBits bits = x.Bits();
    if (bits.significand == IntegerBit && bits.signExponent > 1) {
        --bits.signExponent;
        bits.significand = ~std::uint64_t{0};
    } else {
        --bits.significand;
    }
    return Extended::FromBits(bits.signExponent, bits.significand);
}

inline Extended NextUp(Extended x) {
    ExtendedBits bits = x.Bits();
    if (++bits.significand == 0) {
        ++bits.signExponent;
        bits.significand = IntegerBit;
    } else if (bits.signExponent == 0 && bits.significand == IntegerBit) {
        bits.signExponent = 1; // the smallest normal value
    }
    return Extended::FromBits(bits.signExponent, bits.significand);
}

} // namespace extended_values
