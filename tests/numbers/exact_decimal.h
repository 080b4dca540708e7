// The correctly rounded extended value of a decimal text written with ".": glibc's strtold
// under the C locale, which the tests never leave. An independent check of the conversions.
//
// Where long double is the x87 type, strtold gives the value itself. Where it is binary128
// (aarch64), the text is read rounded down and up to 113 bits: equal, the value is exact and
// is rounded once to extended; otherwise the text lies strictly between the two, and no
// point halfway between extended values can lie there (those points have at most 65 bits),
// so the one nearer zero, nudged outwards by a sticky bit, rounds as the text itself does.
#pragma once

#include "platform/extended.h"

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <string>

#if LDBL_MANT_DIG == 113
#include "platform/soft_extended.h"

#include <cfenv>
#endif

namespace exact_decimal {

#if LDBL_MANT_DIG == 113
inline long double ReadRounded(const std::string& text, int mode) {
    const int previous = std::fegetround();
    std::fesetround(mode);
    const long double value = std::strtold(text.c_str(), nullptr);
    std::fesetround(previous);
    return value;
}

// |x| as significand * 2^(exponent - 127), the significand's top bit set; x finite, not 0.
inline ExtendedBits RoundBinary128(long double x, bool sticky) {
    std::uint64_t words[2];
    std::memcpy(words, &x, sizeof words);
    const bool negative = (words[1] >> 63) != 0;
    const int biased = static_cast<int>((words[1] >> 48) & 0x7FFF);
    if (biased == 0x7FFF)
        return soft_extended::Infinity(negative);
    const std::uint64_t fractionHigh = words[1] & ((std::uint64_t{1} << 48) - 1);
    wide_integer::Uint128 significand =
        wide_integer::MakeWide(fractionHigh | (biased != 0 ? std::uint64_t{1} << 48 : 0), words[0]);
    if (significand == wide_integer::Uint128(0))
        return soft_extended::Zero(negative);
    const int zeros = wide_integer::LeadingZeros(significand);
    // The significand's bit 112 stands for 2^(biased - 16383), or 2^-16382 when subnormal.
    const int exponent = (biased != 0 ? biased : 1) - 16383 + 15 - zeros;
    return soft_extended::RoundAndPack(negative, exponent, significand << zeros, sticky);
}
#endif

} // namespace exact_decimal

inline Extended ExactDecimal(const std::string& text) {
#if LDBL_MANT_DIG == 64
    const long double value = std::strtold(text.c_str(), nullptr);
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value) + 8, 2);
#elif LDBL_MANT_DIG == 113
    const long double down = exact_decimal::ReadRounded(text, FE_DOWNWARD);
    const long double up = exact_decimal::ReadRounded(text, FE_UPWARD);
    const ExtendedBits bits = down == up
                                  ? exact_decimal::RoundBinary128(down, false)
                                  : exact_decimal::RoundBinary128(down < 0 ? up : down, true);
#else
#error "ExactDecimal needs long double to be the x87 type or binary128"
#endif
    return Extended::FromBits(bits.signExponent, bits.significand);
}
