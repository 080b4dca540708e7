// The 80-bit extended type in software, on plain integers: a sign, a 15-bit biased exponent
// and a 64-bit significand with its integer bit written out, laid out as the x87 unit
// stores it. Every operation rounds as the unit does with all exceptions masked: to nearest,
// ties to even, gradual underflow, an infinity on overflow, the unit's rules for NaNs. The
// faults themselves are raised by Extended around these operations.
#pragma once

#include "platform/bit_cast.h"
#include "platform/extended_bits.h"
#include "platform/wide_integer.h"

#include <bit>
#include <cstdint>

// The value is its own bit pattern.
using SoftExtended = ExtendedBits;

namespace soft_extended {

using wide_integer::Uint128;
using Representation = SoftExtended;

constexpr SoftExtended FromBits(ExtendedBits bits) {
    return bits;
}
constexpr ExtendedBits ToBits(SoftExtended x) {
    return x;
}

inline constexpr int Bias = 16383;
inline constexpr int InfiniteExponent = 0x7FFF;
inline constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
// The unit's "real indefinite", the result of an invalid operation.
inline constexpr SoftExtended DefaultNaN{0xC000000000000000, 0xFFFF};

constexpr bool SignOf(SoftExtended x) {
    return (x.signExponent >> 15) != 0;
}
constexpr int BiasedExponent(SoftExtended x) {
    return x.signExponent & 0x7FFF;
}
constexpr bool IsFinite(SoftExtended x) {
    return BiasedExponent(x) != InfiniteExponent;
}
constexpr bool IsNaN(SoftExtended x) {
    return !IsFinite(x) && (x.significand << 1) != 0;
}
constexpr bool IsInfinite(SoftExtended x) {
    return !IsFinite(x) && (x.significand << 1) == 0;
}
constexpr bool IsZero(SoftExtended x) {
    return BiasedExponent(x) == 0 && x.significand == 0;
}

constexpr SoftExtended Pack(bool negative, int biasedExponent, std::uint64_t significand) {
    return {significand,
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & 0x7FFF))};
}
constexpr SoftExtended Zero(bool negative) {
    return Pack(negative, 0, 0);
}
constexpr SoftExtended Infinity(bool negative) {
    return Pack(negative, InfiniteExponent, IntegerBit);
}
constexpr SoftExtended Negate(SoftExtended x) {
    x.signExponent ^= 0x8000;
    return x;
}

// A finite non-zero value as significand * 2^(exponent - 63), the significand's top bit set;
// a subnormal is normalised, its exponent going below the smallest normal one.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

constexpr Unpacked Unpack(SoftExtended x) {
    const int biased = BiasedExponent(x);
    if (biased == 0) {
        const int zeros = std::countl_zero(x.significand);
        return {SignOf(x), 1 - Bias - zeros, x.significand << zeros};
    }
    return {SignOf(x), biased - Bias, x.significand};
}

// Whether the bits dropped by a right shift round the kept part up: above half a unit, or
// exactly half with an odd kept part (ties to even). Sticky tells of non-zero bits below.
constexpr bool RoundsUp(Uint128 dropped, Uint128 half, bool sticky, bool keptIsOdd) {
    return dropped > half || (dropped == half && (sticky || keptIsOdd));
}

// The value significand * 2^(exponent - 127), the significand's top bit set, with sticky
// telling of further non-zero bits below it, rounded to extended: 64 bits, or fewer below
// the normal range, where the grid is 2^-16445; an infinity beyond the largest value.
constexpr SoftExtended RoundAndPack(bool negative, int exponent, Uint128 significand, bool sticky) {
    int biased = exponent + Bias;
    const int shift = biased >= 1 ? 64 : 65 - biased;
    // Below half the smallest subnormal: zero.
    if (shift > 128)
        return Zero(negative);
    const Uint128 kept = shift == 128 ? Uint128(0) : significand >> shift;
    const Uint128 dropped = shift == 128 ? significand : significand - (kept << shift);
    const Uint128 half = Uint128(1) << (shift - 1);
    std::uint64_t rounded = wide_integer::Low(kept);
    if (RoundsUp(dropped, half, sticky, (rounded & 1) != 0))
        ++rounded;
    // A subnormal that rounds up to 2^63 is the smallest normal value.
    if (biased < 1)
        return Pack(negative, (rounded & IntegerBit) != 0 ? 1 : 0, rounded);
    if (rounded == 0) { // carried out of the 64 bits
        rounded = IntegerBit;
        ++biased;
    }
    if (biased >= InfiniteExponent)
        return Infinity(negative);
    return Pack(negative, biased, rounded);
}

// The unit's choice between NaN operands: a quiet NaN before a signalling one, then the
// larger significand, then the positive sign; the result is always quiet.
constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
    SoftExtended chosen = IsNaN(a) ? a : b;
    if (IsNaN(a) && IsNaN(b)) {
        const bool aQuiet = (a.significand & QuietBit) != 0;
        const bool bQuiet = (b.significand & QuietBit) != 0;
        if (aQuiet != bQuiet)
            chosen = aQuiet ? a : b;
        else if (a.significand != b.significand)
            chosen = a.significand > b.significand ? a : b;
        else
            chosen = SignOf(a) ? b : a;
    }
    chosen.significand |= QuietBit;
    return chosen;
}

constexpr SoftExtended Add(SoftExtended a, SoftExtended b) {
    if (!IsFinite(a) || !IsFinite(b)) {
        if (IsNaN(a) || IsNaN(b))
            return PropagateNaN(a, b);
        if (IsInfinite(a) && IsInfinite(b))
            return SignOf(a) == SignOf(b) ? a : DefaultNaN;
        return IsInfinite(a) ? a : b;
    }
    if (IsZero(b))
        return IsZero(a) ? Zero(SignOf(a) && SignOf(b)) : a;
    if (IsZero(a))
        return b;
    Unpacked x = Unpack(a), y = Unpack(b);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        const Unpacked larger = y;
        y = x;
        x = larger;
    }
    // Both significands at bit 126, one bit of headroom for the carry. The smaller one is
    // aligned with its lost bits jammed into bit 0: bits are lost only for an exponent
    // difference of 64 or more, where the result keeps its top bit at 125 or above and the
    // jammed bit lies far below the rounding position, on the same side of it as the lost
    // bits.
    const Uint128 larger = Uint128(x.significand) << 63;
    Uint128 smaller = Uint128(y.significand) << 63;
    const int difference = x.exponent - y.exponent;
    if (difference >= 127) {
        smaller = 1;
    } else if (difference > 0) {
        const Uint128 shifted = smaller >> difference;
        smaller = (shifted << difference) == smaller ? shifted : shifted | Uint128(1);
    }
    const Uint128 sum = x.negative == y.negative ? larger + smaller : larger - smaller;
    if (sum == Uint128(0))
        return Zero(false); // an exact cancellation gives +0 when rounding to nearest
    const int zeros = wide_integer::LeadingZeros(sum);
    return RoundAndPack(x.negative, x.exponent + 1 - zeros, sum << zeros, false);
}

constexpr SoftExtended Subtract(SoftExtended a, SoftExtended b) {
    // A NaN operand keeps its own sign: it is not negated on the way.
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    return Add(a, Negate(b));
}

constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) {
    const bool negative = SignOf(a) != SignOf(b);
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    if (IsInfinite(a) || IsInfinite(b))
        return IsZero(a) || IsZero(b) ? DefaultNaN : Infinity(negative);
    if (IsZero(a) || IsZero(b))
        return Zero(negative);
    const Unpacked x = Unpack(a), y = Unpack(b);
    const Uint128 product = wide_integer::Product(x.significand, y.significand);
    const int zeros = wide_integer::LeadingZeros(product); // 0 or 1
    return RoundAndPack(negative, x.exponent + y.exponent + 1 - zeros, product << zeros, false);
}

// Correctly rounded: 128 bits of the quotient and a sticky bit from the remainder.
constexpr SoftExtended Divide(SoftExtended a, SoftExtended b) {
    const bool negative = SignOf(a) != SignOf(b);
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    if (IsInfinite(a))
        return IsInfinite(b) ? DefaultNaN : Infinity(negative);
    if (IsInfinite(b))
        return Zero(negative);
    if (IsZero(b))
        return IsZero(a) ? DefaultNaN : Infinity(negative);
    if (IsZero(a))
        return Zero(negative);
    const Unpacked x = Unpack(a), y = Unpack(b);
    // The dividend is placed so that the first quotient word has its top bit set.
    const bool smaller = x.significand < y.significand;
    const Uint128 dividend = smaller
                                 ? wide_integer::MakeWide(x.significand, 0)
                                 : wide_integer::MakeWide(x.significand >> 1, x.significand << 63);
    const wide_integer::Quotient high = wide_integer::Divide(dividend, y.significand);
    const wide_integer::Quotient low =
        wide_integer::Divide(wide_integer::MakeWide(high.remainder, 0), y.significand);
    return RoundAndPack(negative, x.exponent - y.exponent - (smaller ? 1 : 0),
                        wide_integer::MakeWide(high.quotient, low.quotient), low.remainder != 0);
}

// The whole square root s of n and the remainder n - s^2, digit by digit in base 2.
struct IntegerRoot {
    std::uint64_t root;
    Uint128 remainder;
};

constexpr IntegerRoot IntegerSquareRoot(Uint128 n) {
    Uint128 remainder = 0;
    std::uint64_t root = 0;
    for (int pair = 63; pair >= 0; --pair) {
        remainder = (remainder << 2) | ((n >> (2 * pair)) & Uint128(3));
        const Uint128 trial = (Uint128(root) << 2) | Uint128(1);
        root <<= 1;
        if (remainder >= trial) {
            remainder = remainder - trial;
            root |= 1;
        }
    }
    return {root, remainder};
}

// Correctly rounded. The root of a positive extended value is never subnormal and never
// overflows, and never lies halfway between two extended values.
constexpr SoftExtended SquareRoot(SoftExtended x) {
    if (IsNaN(x))
        return PropagateNaN(x, x);
    if (IsZero(x))
        return x;
    if (SignOf(x))
        return DefaultNaN;
    if (IsInfinite(x))
        return x;
    const Unpacked u = Unpack(x);
    // n = significand * 2^shift with an even power of two left over; n lies in [2^126, 2^128),
    // so its root s has 64 bits, and the root lies above s + 1/2 exactly when n - s^2 > s.
    const int shift = (u.exponent & 1) == 0 ? 63 : 64;
    const IntegerRoot root = IntegerSquareRoot(Uint128(u.significand) << shift);
    int exponent = (u.exponent - 63 - shift) / 2 + 63;
    std::uint64_t rounded = root.root;
    if (root.remainder > Uint128(root.root))
        ++rounded;
    if (rounded == 0) {
        rounded = IntegerBit;
        ++exponent;
    }
    return Pack(false, exponent + Bias, rounded);
}

// < and == as the unit compares: NaNs are unordered, and the two zeros are equal.
constexpr bool MagnitudeLess(SoftExtended a, SoftExtended b) {
    return BiasedExponent(a) != BiasedExponent(b) ? BiasedExponent(a) < BiasedExponent(b)
                                                  : a.significand < b.significand;
}

constexpr bool Less(SoftExtended a, SoftExtended b) {
    if (IsNaN(a) || IsNaN(b) || (IsZero(a) && IsZero(b)))
        return false;
    const bool aNegative = SignOf(a) && !IsZero(a);
    const bool bNegative = SignOf(b) && !IsZero(b);
    if (aNegative != bNegative)
        return aNegative;
    return aNegative ? MagnitudeLess(b, a) : MagnitudeLess(a, b);
}

constexpr bool Equal(SoftExtended a, SoftExtended b) {
    if (IsNaN(a) || IsNaN(b))
        return false;
    if (IsZero(a) && IsZero(b))
        return true;
    return a.significand == b.significand && a.signExponent == b.signExponent;
}

// Exact.
constexpr SoftExtended FromDouble(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        if (fraction == 0)
            return Infinity(negative);
        return Pack(negative, InfiniteExponent, IntegerBit | QuietBit | (fraction << 11));
    }
    if (exponent == 0) {
        if (fraction == 0)
            return Zero(negative);
        const int zeros = std::countl_zero(fraction);
        return Pack(negative, -1011 - zeros + Bias, fraction << zeros);
    }
    return Pack(negative, exponent - 1023 + Bias, IntegerBit | (fraction << 11));
}

// Exact; the 32-bit integers that Extended takes.
constexpr SoftExtended FromInteger(std::int32_t value) {
    if (value == 0)
        return Zero(false);
    const std::int64_t wide = value;
    const auto magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    const int zeros = std::countl_zero(magnitude);
    return Pack(value < 0, 63 - zeros + Bias, magnitude << zeros);
}

// The store into a double: rounded once, to nearest with ties to even, to 53 bits or to the
// subnormal grid 2^-1074 below the normal range; an infinity beyond the largest double; a
// NaN keeps the top of its significand.
constexpr double ToDouble(SoftExtended x) {
    const std::uint64_t sign = SignOf(x) ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 52) - 1;
    constexpr std::uint64_t InfiniteBits = std::uint64_t{0x7FF} << 52;
    if (IsNaN(x))
        return BitCast<double>(sign | InfiniteBits | (std::uint64_t{1} << 51) |
                               ((x.significand >> 11) & FractionMask));
    if (IsInfinite(x))
        return BitCast<double>(sign | InfiniteBits);
    if (IsZero(x))
        return BitCast<double>(sign);
    const Unpacked u = Unpack(x);
    int biased = u.exponent + 1023;
    const int shift = biased >= 1 ? 11 : 12 - biased;
    if (shift > 64)
        return BitCast<double>(sign);
    const std::uint64_t kept = shift == 64 ? 0 : u.significand >> shift;
    const std::uint64_t dropped = shift == 64 ? u.significand : u.significand - (kept << shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    std::uint64_t rounded = kept;
    if (RoundsUp(dropped, half, false, (kept & 1) != 0))
        ++rounded;
    // A subnormal's rounding may carry into the exponent field: the smallest normal double.
    if (biased < 1)
        return BitCast<double>(sign | rounded);
    if (rounded == std::uint64_t{1} << 53) {
        rounded >>= 1;
        ++biased;
    }
    if (biased >= 0x7FF)
        return BitCast<double>(sign | InfiniteBits);
    return BitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                           (rounded & FractionMask));
}

// The nearest whole number, ties to even; the sign of a zero result is kept.
constexpr SoftExtended RoundToWholeNumber(SoftExtended x) {
    if (IsNaN(x))
        return PropagateNaN(x, x);
    if (!IsFinite(x) || IsZero(x))
        return x;
    const Unpacked u = Unpack(x);
    if (u.exponent >= 63)
        return x;
    if (u.exponent < -1)
        return Zero(u.negative);
    const int fractionBits = 63 - u.exponent; // 1 to 64
    const std::uint64_t kept = fractionBits == 64 ? 0 : u.significand >> fractionBits;
    const std::uint64_t dropped =
        fractionBits == 64 ? u.significand : u.significand - (kept << fractionBits);
    const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
    const std::uint64_t whole = kept + (RoundsUp(dropped, half, false, (kept & 1) != 0) ? 1 : 0);
    if (whole == 0)
        return Zero(u.negative);
    const int zeros = std::countl_zero(whole);
    return Pack(u.negative, 63 - zeros + Bias, whole << zeros);
}

// n with 2^n <= |x| < 2^(n+1), for a finite non-zero x.
constexpr int BinaryExponent(SoftExtended x) {
    return Unpack(x).exponent;
}

// A whole number from 0 to 2^64 - 1 as an integer.
constexpr std::uint64_t WholeNumberToUnsigned(SoftExtended x) {
    if (IsZero(x))
        return 0;
    const Unpacked u = Unpack(x);
    return u.significand >> (63 - u.exponent);
}

} // namespace soft_extended
