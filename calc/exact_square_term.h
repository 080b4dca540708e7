// The stored square term of the tension scan, RoundToDouble(Extended(H*H) * K), computed from
// one 128-bit integer product instead of through Extended.
//
// Why it gives the same bits: K = k * 2^e with a 53-bit whole number k (K is normal in the
// range below), and n = H*H < 2^34, so the exact product n*K is the whole number n*k < 2^87
// times 2^e. Extended multiplication rounds that exact product once to 64 significant bits,
// the store rounds the result once more to 53 bits; in this range neither result is
// subnormal or overflows (2^-960 <= |n*K| <= 2^994), so each rounding is the rounding of the
// whole number n*k to so many leading bits, ties to even, whatever the power of two beside
// it. Both roundings are done here on the integer, in the same order.
#pragma once

#include "platform/bit_cast.h"
#include "platform/wide_integer.h"

#include <bit>
#include <cstdint>

// K in this range (or zero) keeps every value of the scan normal and far from overflow.
inline constexpr double SmallestShortcutK = 0x1p-960;
inline constexpr double LargestShortcutK = 0x1p960;

namespace exact_square_term {

// kept = x >> places for 1 to 63 places, rounded to nearest with ties to even by the bits
// of x below it, which are the low places bits of dropped.
constexpr std::uint64_t RoundShift(std::uint64_t kept, std::uint64_t dropped, int places) {
    const std::uint64_t half = std::uint64_t{1} << (places - 1);
    const std::uint64_t rest = dropped & ((half << 1) - 1);
    return kept + (rest > half || (rest == half && (kept & 1) != 0) ? 1 : 0);
}

} // namespace exact_square_term

// n < 2^34; K zero or SmallestShortcutK <= |K| <= LargestShortcutK.
inline double ExactSquareTerm(std::uint64_t n, double K) {
    using namespace exact_square_term;
    const auto bits = BitCast<std::uint64_t>(K);
    const std::uint64_t sign = bits & (std::uint64_t{1} << 63);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (n == 0 || biased == 0) // 0 * K and n * 0: a zero with the sign of K
        return BitCast<double>(sign);
    constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 52) - 1;
    const wide_integer::Uint128 product =
        wide_integer::Product(n, (bits & FractionMask) | (std::uint64_t{1} << 52));

    // To 64 bits: the product has 53 to 87 of them.
    const int length = 128 - wide_integer::LeadingZeros(product);
    int scale = 0; // the rounded value times 2^scale is the product's value
    std::uint64_t rounded = wide_integer::Low(product);
    if (length > 64) {
        scale = length - 64;
        rounded =
            RoundShift(wide_integer::Low(product >> scale), wide_integer::Low(product), scale);
        if (rounded == 0) { // carried out of the 64 bits: 2^64
            rounded = std::uint64_t{1} << 63;
            ++scale;
        }
    }
    // Then to 53 bits; the product had at least 53, since k >= 2^52.
    const int length64 = 64 - std::countl_zero(rounded);
    if (length64 > 53) {
        const int places = length64 - 53;
        rounded = RoundShift(rounded >> places, rounded, places);
        scale += places;
        if ((rounded >> 53) != 0) { // carried to 2^53
            rounded >>= 1;
            ++scale;
        }
    }
    // rounded * 2^scale * 2^(biased - 1075), with 2^52 <= rounded < 2^53.
    const auto exponent = static_cast<std::uint64_t>(biased + scale);
    return BitCast<double>(sign | (exponent << 52) | (rounded & FractionMask));
}
