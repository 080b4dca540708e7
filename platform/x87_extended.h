// The hardware implementation of Extended's arithmetic: the x87 unit's 80-bit long double,
// run with every exception masked, extended precision and rounding to nearest.
#pragma once

#include "platform/bit_cast.h"
#include "platform/extended_bits.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

// The two limits together turn away targets where long double is the same as double (53 bits) or a
// 113-bit quad.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "STRELA_EXTENDED=x87 needs the x87 80-bit long double (g++ or clang on x86 or "
              "x86-64); elsewhere build with STRELA_EXTENDED=soft");

namespace x87_extended {

using Representation = long double;

// The 10 bytes of the value, padded to the size of long double.
struct Image {
    // The order is that of the bytes in memory on little-endian x86: significand first, then the
    // word with sign and exponent.
    std::uint64_t significand;
    std::uint16_t signExponent;
    // One element where long double takes 12 bytes, three where it takes 16.
    std::uint16_t padding[(sizeof(long double) - 10) / 2];
};

constexpr long double FromBits(ExtendedBits bits) {
    return BitCast<long double>(Image{bits.significand, bits.signExponent, {}});
}
inline ExtendedBits ToBits(long double x) {
    const Image image = BitCast<Image>(x);
    return {image.significand, image.signExponent};
}

constexpr long double FromDouble(double x) {
    return x;
}
constexpr long double FromInteger(std::int32_t x) {
    return static_cast<long double>(x);
}
// The arithmetic here sets no control word, so the precision and rounding in force in the calling
// thread apply.
inline long double Add(long double a, long double b) {
    return a + b;
}
inline long double Subtract(long double a, long double b) {
    return a - b;
}
inline long double Multiply(long double a, long double b) {
    return a * b;
}
inline long double Divide(long double a, long double b) {
    return a / b;
}
constexpr long double Negate(long double x) {
    return -x;
}
inline long double SquareRoot(long double x) {
    return __builtin_sqrtl(x);
}
// False when either side is NaN, so a false result does not prove a >= b.
inline bool Less(long double a, long double b) {
    return a < b;
}
inline bool Equal(long double a, long double b) {
    return a == b;
}
inline bool IsFinite(long double x) {
    return __builtin_isfinite(x);
}
inline bool IsNaN(long double x) {
    return __builtin_isnan(x);
}
inline bool IsInfinite(long double x) {
    return __builtin_isinf(x);
}
inline bool IsZero(long double x) {
    return x == 0;
}
// Reads the sign bit itself, so it is true for -0, where x < 0 would be false.
inline bool SignOf(long double x) {
    return __builtin_signbit(x);
}
// Rounds a second time, to 53 bits; a value beyond the range of double becomes an infinity.
inline double ToDouble(long double x) {
    return static_cast<double>(x);
}
// Follows the current rounding mode; under rounding to nearest, halves go to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4.
inline long double RoundToWholeNumber(long double x) {
    return __builtin_rintl(x);
}
// 8 gives 3 and 0.75 gives -1; zero, infinity and NaN yield reserved values, not exponents.
inline int BinaryExponent(long double x) {
    return __builtin_ilogbl(x);
}
// The cast is undefined outside 0 to 2^64-1, so the caller must have checked the range.
inline std::uint64_t WholeNumberToUnsigned(long double x) {
    return static_cast<std::uint64_t>(x);
}

} // namespace x87_extended
