// The hardware implementation of Extended's arithmetic: the x87 unit's 80-bit long double,
// run with every exception masked, extended precision and rounding to nearest.
#pragma once

#include "platform/bit_cast.h"
#include "platform/extended_bits.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "STRELA_EXTENDED=x87 needs the x87 80-bit long double (g++ or clang on x86 or "
              "x86-64); elsewhere build with STRELA_EXTENDED=soft");

namespace x87_extended {

using Representation = long double;

// The 10 bytes of the value, padded to the size of long double.
struct Image {
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::uint16_t padding[(sizeof(long double) - 10) / 2];
};

constexpr long double FromBits(ExtendedBits bits) {
    return BitCast<long double>(Image{bits.significand, bits.signExponent, {}});
}
// Read as the two fields the unit stores, straight from the value's memory: a load of more
// than the 10 stored bytes, or of a copy, waits until the store has left for the cache.
inline ExtendedBits ToBits(const long double& x) {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&x) + 8,
                sizeof bits.signExponent);
    return bits;
}

constexpr long double FromDouble(double x) {
    return x;
}
constexpr long double FromInteger(std::int32_t x) {
    return static_cast<long double>(x);
}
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
inline bool SignOf(long double x) {
    return __builtin_signbit(x);
}
inline double ToDouble(long double x) {
    return static_cast<double>(x);
}
inline long double RoundToWholeNumber(long double x) {
    return __builtin_rintl(x);
}
// Read from the bits: a fraction of the cost of the C library's ilogbl.
inline int BinaryExponent(const long double& x) {
    const ExtendedBits bits = ToBits(x);
    const int biased = bits.signExponent & 0x7FFF;
    // A subnormal's is the exponent of its leading bit.
    return biased != 0 ? biased - 16383 : -16382 - std::countl_zero(bits.significand);
}
inline std::uint64_t WholeNumberToUnsigned(long double x) {
    // Below 2^63 the unit stores the whole number as an integer itself, exactly, without the
    // switch of its rounding to truncation and back that a conversion makes.
    if (x < 0x1p63L) {
        std::int64_t whole;
        asm("fistpll %0" : "=m"(whole) : "t"(x) : "st");
        return static_cast<std::uint64_t>(whole);
    }
    const ExtendedBits bits = ToBits(x);
    return bits.significand >> (63 - ((bits.signExponent & 0x7FFF) - 16383));
}

} // namespace x87_extended
