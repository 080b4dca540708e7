// Extended: an 80-bit extended value whose arithmetic raises the x87 unit's three unmasked
// faults. One interface, two implementations chosen when the project is configured: the
// x87 unit's long double (STRELA_EXTENDED=x87) or integers in software
// (STRELA_EXTENDED=soft). Both give the same bits; nothing outside this layer knows which
// one it has.
//
// Every operation rounds its result to extended (64-bit significand, to nearest, ties to
// even), as the x87 unit does. Underflow and inexact results round silently.
//
// Invalid operation, division by zero and overflow raise EInvalidOp, EZeroDivide and
// EOverflow, and the line that faults stores nothing. Division and square root check their
// operands at once. An overflow in +, - or * is taken where the line's value is stored,
// much as the unit itself takes a fault at the next waiting instruction: operands are
// finite, so an infinity or NaN can only have come from an overflow, and none of them turns
// back into a finite number without passing a division or a store, which look for it.
#pragma once

#include "platform/bit_cast.h"
#include "platform/extended_bits.h"

#include <bit>
#include <cstdint>

// Each implementation's Extended lives in its own inline namespace, so that code built for
// one can never be linked by mistake against code built for the other.
#if STRELA_EXTENDED_SOFT
#include "platform/soft_extended.h"
#define STRELA_EXTENDED_NAMESPACE soft_extended_type
namespace extended_implementation = soft_extended;
#else
#include "platform/x87_extended.h"
#define STRELA_EXTENDED_NAMESPACE x87_extended_type
namespace extended_implementation = x87_extended;
#endif

namespace extended_detail {
// An operand that is not finite is an earlier overflow of the same line, which comes first.
[[noreturn]] void RaiseDivisionFault(bool operandNotFinite, bool dividendIsZero);
[[noreturn]] void RaiseSquareRootFault(bool operandNotFinite);
[[noreturn]] void RaiseOverflow();
} // namespace extended_detail

inline namespace STRELA_EXTENDED_NAMESPACE {

class Extended {
    using Representation = extended_implementation::Representation;

public:
    constexpr Extended() : value_(extended_implementation::FromDouble(0.0)) {}
    constexpr Extended(double value) : value_(extended_implementation::FromDouble(value)) {}
    constexpr Extended(std::int32_t value) : value_(extended_implementation::FromInteger(value)) {}

    // A constant given by its bit pattern.
    static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        return Extended(extended_implementation::FromBits({significand, signExponent}));
    }
    ExtendedBits Bits() const { return extended_implementation::ToBits(value_); }

    friend Extended operator+(Extended a, Extended b) {
        return Extended(extended_implementation::Add(a.value_, b.value_));
    }
    friend Extended operator-(Extended a, Extended b) {
        return Extended(extended_implementation::Subtract(a.value_, b.value_));
    }
    friend Extended operator*(Extended a, Extended b) {
        return Extended(extended_implementation::Multiply(a.value_, b.value_));
    }
    friend Extended operator/(Extended a, Extended b) {
        if (extended_implementation::IsZero(b.value_) ||
            !extended_implementation::IsFinite(b.value_)) [[unlikely]]
            extended_detail::RaiseDivisionFault(!extended_implementation::IsFinite(a.value_) ||
                                                    !extended_implementation::IsFinite(b.value_),
                                                extended_implementation::IsZero(a.value_));
        return Extended(extended_implementation::Divide(a.value_, b.value_));
    }
    friend constexpr Extended operator-(Extended a) {
        return Extended(extended_implementation::Negate(a.value_));
    }

    // As the unit compares: a NaN is unordered, the two zeros are equal.
    friend bool operator==(Extended a, Extended b) {
        return extended_implementation::Equal(a.value_, b.value_);
    }
    friend bool operator<(Extended a, Extended b) {
        return extended_implementation::Less(a.value_, b.value_);
    }
    friend bool operator>(Extended a, Extended b) { return b < a; }
    friend bool operator<=(Extended a, Extended b) { return a < b || a == b; }
    friend bool operator>=(Extended a, Extended b) { return b <= a; }

    friend Extended SquareRoot(Extended x);
    friend double RoundToDouble(Extended x);
    friend bool IsNaN(Extended x) { return extended_implementation::IsNaN(x.value_); }
    friend bool IsInfinite(Extended x) { return extended_implementation::IsInfinite(x.value_); }
    // The sign bit, set for -0 too.
    friend bool IsNegative(Extended x) { return extended_implementation::SignOf(x.value_); }
    friend Extended Abs(Extended x) { return IsNegative(x) ? -x : x; }
    // The nearest whole number, ties to even.
    friend Extended RoundToWholeNumber(Extended x) {
        return Extended(extended_implementation::RoundToWholeNumber(x.value_));
    }
    // n with 2^n <= |x| < 2^(n+1), for a finite x other than zero.
    friend int BinaryExponent(Extended x) {
        return extended_implementation::BinaryExponent(x.value_);
    }
    // A whole number from 0 to 2^64 - 1.
    friend std::uint64_t WholeNumberToUnsigned(Extended x) {
        return extended_implementation::WholeNumberToUnsigned(x.value_);
    }

private:
    constexpr explicit Extended(Representation value) : value_(value) {}

    Representation value_;
};

inline Extended SquareRoot(Extended x) {
    // -0 has the root -0; a NaN is an earlier overflow.
    if (extended_implementation::IsNaN(x.value_) ||
        (extended_implementation::SignOf(x.value_) && !extended_implementation::IsZero(x.value_)))
        [[unlikely]]
        extended_detail::RaiseSquareRootFault(!extended_implementation::IsFinite(x.value_));
    return Extended(extended_implementation::SquareRoot(x.value_));
}

// The store of an extended value into a double: rounded to nearest, ties to even; a value
// beyond the double range raises EOverflow and nothing is stored, one below it becomes a
// subnormal or zero.
inline double RoundToDouble(Extended x) {
    const double stored = extended_implementation::ToDouble(x.value_);
    // Tested on the stored bits: an exponent of all ones is an infinity or a NaN. Read into
    // an integer register, the test costs the scan almost nothing.
    constexpr std::uint64_t ExponentBits = 0x7FF0000000000000;
    if ((BitCast<std::uint64_t>(stored) & ExponentBits) == ExponentBits) [[unlikely]]
        extended_detail::RaiseOverflow();
    return stored;
}

} // namespace STRELA_EXTENDED_NAMESPACE
