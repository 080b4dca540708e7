// Extended: an 80-bit x87 value whose arithmetic raises the unit's three unmasked faults.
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

#include <bit>
#include <cfloat>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "strela computes in the x87 80-bit extended type: long double must have a 64-bit "
              "significand (g++ on x86 or x86-64)");

namespace extended_detail {
[[noreturn]] void RaiseDivisionFault(long double dividend, long double divisor);
[[noreturn]] void RaiseSquareRootFault(long double operand);
[[noreturn]] void RaiseOverflow();
} // namespace extended_detail

class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : value_(value) {}
    constexpr Extended(double value) : value_(value) {}
    constexpr Extended(int value) : value_(value) {}

    constexpr long double Value() const { return value_; }

    friend Extended operator+(Extended a, Extended b) { return a.value_ + b.value_; }
    friend Extended operator-(Extended a, Extended b) { return a.value_ - b.value_; }
    friend Extended operator*(Extended a, Extended b) { return a.value_ * b.value_; }
    friend Extended operator/(Extended a, Extended b) {
        if (b.value_ == 0 || !__builtin_isfinite(b.value_)) [[unlikely]]
            extended_detail::RaiseDivisionFault(a.value_, b.value_);
        return a.value_ / b.value_;
    }
    friend constexpr Extended operator-(Extended a) { return Extended(-a.value_); }

private:
    long double value_ = 0.0L;
};

inline Extended SquareRoot(Extended x) {
    if (!(x.Value() >= 0)) [[unlikely]]
        extended_detail::RaiseSquareRootFault(x.Value());
    return __builtin_sqrtl(x.Value());
}

// The store of an extended value into a double: rounded to nearest, ties to even; a value
// beyond the double range raises EOverflow and nothing is stored, one below it becomes a
// subnormal or zero.
inline double RoundToDouble(Extended x) {
    const double stored = static_cast<double>(x.Value());
    // Tested on the stored bits: an exponent of all ones is an infinity or a NaN. Read into
    // an integer register, the test costs the scan almost nothing.
    constexpr std::uint64_t ExponentBits = 0x7FF0000000000000;
    if ((std::bit_cast<std::uint64_t>(stored) & ExponentBits) == ExponentBits) [[unlikely]]
        extended_detail::RaiseOverflow();
    return stored;
}
