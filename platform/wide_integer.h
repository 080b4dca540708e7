// An unsigned 128-bit integer for the software extended type: the compiler's own where it
// has one, two 64-bit words otherwise. Only what the extended arithmetic needs: shifts,
// addition, subtraction, comparison, the full 64 x 64 product and the 128 / 64 division.
#pragma once

#include <bit>
#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(STRELA_WIDE_INTEGER_TWO_WORDS)

namespace wide_integer {

// Without __extension__ a pedantic build would warn about this non-standard type. Both branches
// give callers the same MakeWide, High, Low, Product and Divide, and defining
// STRELA_WIDE_INTEGER_TWO_WORDS selects the class even where the compiler has its own type.
__extension__ typedef unsigned __int128 Uint128;

constexpr Uint128 MakeWide(std::uint64_t high, std::uint64_t low) {
    return (static_cast<Uint128>(high) << 64) | low;
}
constexpr std::uint64_t High(Uint128 x) {
    return static_cast<std::uint64_t>(x >> 64);
}
constexpr std::uint64_t Low(Uint128 x) {
    return static_cast<std::uint64_t>(x);
}
constexpr Uint128 Product(std::uint64_t a, std::uint64_t b) {
    // One operand is widened before the multiplication; widening the result instead would keep
    // just the low 64 bits.
    return static_cast<Uint128>(a) * b;
}

// n / d and n % d for a quotient that fits in 64 bits (High(n) < d).
struct Quotient {
    std::uint64_t quotient;
    std::uint64_t remainder;
};
// High(n) < d also rules out a zero divisor. Neither branch checks it, and here a longer quotient
// would lose its upper bits in the cast.
constexpr Quotient Divide(Uint128 n, std::uint64_t d) {
    return {static_cast<std::uint64_t>(n / d), static_cast<std::uint64_t>(n % d)};
}

} // namespace wide_integer

#else

namespace wide_integer {

class Uint128 {
public:
    constexpr Uint128() = default;
    // Not explicit, so a plain 64-bit value can stand as an operand beside a wide one, as with the
    // built-in type.
    constexpr Uint128(std::uint64_t low) : low_(low) {}
    constexpr Uint128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr std::uint64_t HighWord() const { return high_; }
    constexpr std::uint64_t LowWord() const { return low_; }

    friend constexpr Uint128 operator+(Uint128 a, Uint128 b) {
        // The low sum has wrapped exactly when it is less than an operand: 2^64-1 plus 2 gives 1,
        // so 1 is carried into the high word.
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr Uint128 operator-(Uint128 a, Uint128 b) {
        // The high word lends 1 when the low words would go below zero: {1, 0} - {0, 1} is {0,
        // 2^64-1}.
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    friend constexpr Uint128 operator|(Uint128 a, Uint128 b) {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    friend constexpr Uint128 operator&(Uint128 a, Uint128 b) {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    // Shifts by 0 to 127 places.
    friend constexpr Uint128 operator<<(Uint128 a, int n) {
        // Zero has to leave early: the last line would shift a word by 64 places, which is
        // undefined.
        if (n == 0)
            return a;
        if (n >= 64)
            return {a.low_ << (n - 64), 0};
        return {(a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n};
    }
    friend constexpr Uint128 operator>>(Uint128 a, int n) {
        if (n == 0)
            return a;
        if (n >= 64)
            return {0, a.high_ >> (n - 64)};
        // For 1 to 63 places the bits leaving the high word enter the low word from the top.
        return {a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n))};
    }
    friend constexpr bool operator==(Uint128 a, Uint128 b) = default;
    friend constexpr bool operator<(Uint128 a, Uint128 b) {
        return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
    }
    friend constexpr bool operator>(Uint128 a, Uint128 b) { return b < a; }
    friend constexpr bool operator<=(Uint128 a, Uint128 b) { return !(b < a); }
    friend constexpr bool operator>=(Uint128 a, Uint128 b) { return !(a < b); }
    constexpr explicit operator bool() const { return (high_ | low_) != 0; }
    constexpr explicit operator std::uint64_t() const { return low_; }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

constexpr Uint128 MakeWide(std::uint64_t high, std::uint64_t low) {
    return {high, low};
}
constexpr std::uint64_t High(Uint128 x) {
    return x.HighWord();
}
constexpr std::uint64_t Low(Uint128 x) {
    return x.LowWord();
}

// Schoolbook on 32-bit halves.
constexpr Uint128 Product(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow, highHigh = aHigh * bHigh;
    // Three terms below 2^32 cannot overflow 64 bits, and what rises above bit 31 is the carry
    // into the high word. With a = b = 2^64-1, middle is 0x100000000, the low word 1 and the high
    // word 2^64-2.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFF) + (highLow & 0xFFFFFFFF);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFF)};
}

struct Quotient {
    std::uint64_t quotient;
    std::uint64_t remainder;
};
// Restoring division one bit at a time; the quotient fits in 64 bits (High(n) < d).
constexpr Quotient Divide(Uint128 n, std::uint64_t d) {
    // The high word is already less than d, so it serves as the remainder before the first low bit
    // is brought down. The remainder is below d again after each step, which is why one bit of
    // quotient per step is enough.
    std::uint64_t remainder = n.HighWord();
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        // With d above 2^63 the shift can push out the top bit. The true remainder then exceeds d
        // though the stored word may not, and the wrapping subtraction still leaves the right
        // value.
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((n.LowWord() >> bit) & 1);
        quotient <<= 1;
        if (carry || remainder >= d) {
            remainder -= d;
            quotient |= 1;
        }
    }
    return {quotient, remainder};
}

} // namespace wide_integer

#endif

namespace wide_integer {

// Leading zero bits of a non-zero value.
constexpr int LeadingZeros(Uint128 x) {
    // The value 1 gives 64 + 63 = 127, so for a non-zero value the result is a valid shift count
    // for the operators above.
    return High(x) != 0 ? std::countl_zero(High(x)) : 64 + std::countl_zero(Low(x));
}

} // namespace wide_integer
