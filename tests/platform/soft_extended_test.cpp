// The software extended type against the x87 unit: every operation on a million operand
// pairs, random bit patterns and the classes where rounding is hard (subnormal results,
// overflow, exact ties, cancellation, the edges of the double range), bit for bit.
#include "platform/soft_extended.h"
#include "platform/x87_extended.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr int PairsPerOperation = 1'000'000;

using Bits = ExtendedBits;

std::string Show(Bits x) {
    std::ostringstream out;
    out << std::hex << std::uppercase << std::setfill('0') << std::setw(4) << x.signExponent << ':'
        << std::setw(16) << x.significand;
    return out.str();
}

std::string ShowDouble(double x) {
    std::ostringstream out;
    out << std::hex << std::bit_cast<std::uint64_t>(x);
    return out.str();
}

// Operands in the unit's own encoding: the integer bit set exactly for the normal values,
// infinities and NaNs.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Next() { return random_(); }
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

    // A significand shaped to make roundings hard: random, short (few bits, so that
    // products tie), runs of ones, or the powers of two and their neighbours.
    std::uint64_t Significand() {
        switch (Below(8)) {
        case 0:
            return Next() << Below(64) | std::uint64_t{1} << 63;
        case 1:
            return ~std::uint64_t{0} << Below(64);
        case 2:
            return std::uint64_t{1} << 63 | (Next() & ((std::uint64_t{1} << Below(12)) - 1));
        case 3:
            return ~std::uint64_t{0} - (Next() & 0xFF);
        default:
            return Next() | std::uint64_t{1} << 63;
        }
    }

    // A finite value of the given biased exponent; below 1 it is a subnormal of that
    // many places further down, never zero.
    Bits Finite(int biased) {
        const bool negative = Below(2) != 0;
        const std::uint16_t sign = negative ? 0x8000 : 0;
        std::uint64_t significand = Significand();
        if (biased >= 0x7FFF)
            biased = 0x7FFE;
        if (biased >= 1)
            return {significand, static_cast<std::uint16_t>(sign | biased)};
        const int shift = 1 - biased;
        significand = shift >= 64 ? 1 : significand >> shift;
        return {significand == 0 ? 1 : significand, sign};
    }

    // Any value: mostly finite over the whole range, with zeros, infinities and NaNs.
    Bits Any() {
        const std::uint16_t sign = Below(2) != 0 ? 0x8000 : 0;
        switch (Below(40)) {
        case 0:
            return {0, sign};
        case 1:
            return {std::uint64_t{1} << 63, static_cast<std::uint16_t>(sign | 0x7FFF)};
        case 2: // a NaN, quiet or signalling
            return {std::uint64_t{1} << 63 | std::max<std::uint64_t>(Next() >> 1, 1),
                    static_cast<std::uint16_t>(sign | 0x7FFF)};
        case 3:
            return Finite(Between(-70, 0));
        default:
            return Finite(Between(1, 0x7FFE));
        }
    }

    Bits Near(int biased) { return Finite(biased + Between(-70, 70)); }

private:
    std::mt19937_64 random_;
};

constexpr int Bias = 16383;

struct Pair {
    Bits a, b;
};

// The second operand placed so that the result of the operation lands where rounding is
// hard; `combine` tells how the exponents meet (+1 product, -1 quotient, 0 sum).
Pair HardPair(OperandSource& source, int combine) {
    const Bits a = source.Any();
    const int aExponent = a.signExponent & 0x7FFF;
    auto partnerFor = [&](int target) {
        if (combine == 0)
            return source.Near(target);
        const int b = combine > 0 ? target - aExponent + Bias : aExponent + Bias - target;
        return source.Finite(b + source.Between(-2, 2));
    };
    switch (source.Below(7)) {
    case 0: // random bit patterns
        return {a, source.Any()};
    case 1: // exponents that meet closely: ties, carries, cancellation
        return {a, combine == 0 ? source.Near(aExponent) : partnerFor(Bias)};
    case 2: { // cancellation: the same value but for the last bits, either sign
        Bits b = a;
        b.significand ^= source.Next() & 0xFF;
        b.significand |= (a.signExponent & 0x7FFF) != 0 ? std::uint64_t{1} << 63 : 0;
        b.signExponent ^= source.Below(2) != 0 ? 0x8000 : 0;
        return {a, b};
    }
    case 3: // subnormal results
        return {a, partnerFor(source.Between(-66, 2))};
    case 4: // overflow
        return {a, partnerFor(0x7FFE + source.Between(-2, 1))};
    case 5: // the edges of the double range: its overflow, smallest normal and subnormal
        return {a, partnerFor(Bias + std::array{1024, -1022, -1074}[source.Below(3)])};
    default:
        return {a, source.Any()};
    }
}

// Runs `check` on PairsPerOperation pairs and reports the first disagreements.
void CheckPairs(int combine, std::uint64_t seed,
                const std::function<std::string(Bits, Bits)>& check) {
    OperandSource source(seed);
    int failures = 0;
    for (int i = 0; i < PairsPerOperation; ++i) {
        const Pair pair = HardPair(source, combine);
        const std::string failure = check(pair.a, pair.b);
        if (!failure.empty() && ++failures <= 10)
            ADD_FAILURE() << Show(pair.a) << ' ' << Show(pair.b) << ": " << failure;
    }
    EXPECT_EQ(failures, 0) << "of " << PairsPerOperation << " pairs";
}

long double Hardware(Bits x) {
    return x87_extended::FromBits(x);
}

std::string Compare(Bits soft, long double hardware) {
    const Bits expected = x87_extended::ToBits(hardware);
    if (soft == expected)
        return {};
    return "soft " + Show(soft) + ", x87 " + Show(expected);
}

TEST(SoftExtended, AddsAsTheUnit) {
    CheckPairs(0, 1, [](Bits a, Bits b) {
        return Compare(soft_extended::Add(a, b), Hardware(a) + Hardware(b));
    });
}

TEST(SoftExtended, SubtractsAsTheUnit) {
    CheckPairs(0, 2, [](Bits a, Bits b) {
        return Compare(soft_extended::Subtract(a, b), Hardware(a) - Hardware(b));
    });
}

TEST(SoftExtended, MultipliesAsTheUnit) {
    CheckPairs(1, 3, [](Bits a, Bits b) {
        return Compare(soft_extended::Multiply(a, b), Hardware(a) * Hardware(b));
    });
}

TEST(SoftExtended, DividesAsTheUnit) {
    CheckPairs(-1, 4, [](Bits a, Bits b) {
        return Compare(soft_extended::Divide(a, b), Hardware(a) / Hardware(b));
    });
}

TEST(SoftExtended, ComparesAsTheUnit) {
    CheckPairs(0, 5, [](Bits a, Bits b) -> std::string {
        const long double x = Hardware(a), y = Hardware(b);
        if (soft_extended::Less(a, b) != (x < y) || soft_extended::Less(b, a) != (y < x) ||
            soft_extended::Equal(a, b) != (x == y))
            return "comparison differs";
        return {};
    });
}

// One operand each: the first of every pair, or the pair's second operand where it was
// placed at a hard spot.
TEST(SoftExtended, TakesSquareRootsAsTheUnit) {
    CheckPairs(0, 6, [](Bits a, Bits b) {
        std::string failure = Compare(soft_extended::SquareRoot(a), __builtin_sqrtl(Hardware(a)));
        if (failure.empty()) {
            // A perfect square of a 32-bit number, and its neighbours.
            const std::uint64_t root = (b.significand >> 32) | 0x80000000;
            Bits square{root * root, b.signExponent};
            square.significand += (a.significand & 3) - 1;
            square.significand |= std::uint64_t{1} << 63;
            if ((square.signExponent & 0x7FFF) == 0 || (square.signExponent & 0x7FFF) == 0x7FFF)
                square.signExponent = 0x3FFF;
            failure = Compare(soft_extended::SquareRoot(square), __builtin_sqrtl(Hardware(square)));
        }
        return failure;
    });
}

TEST(SoftExtended, StoresIntoDoublesAsTheUnit) {
    CheckPairs(0, 7, [](Bits a, Bits b) -> std::string {
        for (Bits x : {a, b}) {
            const double soft = soft_extended::ToDouble(x);
            const double hardware = static_cast<double>(Hardware(x));
            if (std::bit_cast<std::uint64_t>(soft) != std::bit_cast<std::uint64_t>(hardware))
                return Show(x) + ": soft " + ShowDouble(soft) + ", x87 " + ShowDouble(hardware);
        }
        return {};
    });
}

// The doubles exactly halfway between two doubles, and their neighbours, normal and
// subnormal: the store must round them once, to even.
TEST(SoftExtended, StoresDoubleTiesToEven) {
    OperandSource source(8);
    int failures = 0;
    for (int i = 0; i < PairsPerOperation; ++i) {
        const int biased = Bias + source.Between(-1090, 1025);
        Bits x{(source.Next() | std::uint64_t{1} << 63), static_cast<std::uint16_t>(biased)};
        // The bits below the double's last place: exactly half of it, give or take one.
        const int below = biased >= Bias - 1022 ? 11 : std::min(63, 11 + (Bias - 1022 - biased));
        const std::uint64_t half = std::uint64_t{1} << (below - 1);
        x.significand = (x.significand & ~((half << 1) - 1)) | half;
        x.significand += static_cast<std::uint64_t>(source.Between(-1, 1));
        x.significand |= std::uint64_t{1} << 63;
        const double soft = soft_extended::ToDouble(x);
        const double hardware = static_cast<double>(Hardware(x));
        if (std::bit_cast<std::uint64_t>(soft) != std::bit_cast<std::uint64_t>(hardware) &&
            ++failures <= 10)
            ADD_FAILURE() << Show(x) << ": soft " << ShowDouble(soft) << ", x87 "
                          << ShowDouble(hardware);
    }
    EXPECT_EQ(failures, 0);
}

TEST(SoftExtended, ConvertsDoublesAndIntegersExactly) {
    OperandSource source(9);
    int failures = 0;
    for (int i = 0; i < PairsPerOperation; ++i) {
        const double d = std::bit_cast<double>(source.Next() >> source.Below(2));
        const auto n = static_cast<std::int32_t>(source.Next() >> source.Below(64));
        const std::string failure =
            Compare(soft_extended::FromDouble(d), d) + Compare(soft_extended::FromInteger(n), n);
        if (!failure.empty() && ++failures <= 10)
            ADD_FAILURE() << ShowDouble(d) << ' ' << n << ": " << failure;
    }
    EXPECT_EQ(failures, 0);
    for (const std::int32_t n : {INT32_MIN, INT32_MIN + 1, -1, 1, INT32_MAX})
        EXPECT_EQ(Compare(soft_extended::FromInteger(n), n), "") << n;
}

// Rounding to a whole number, ties to even, with the binary exponent and the conversion of
// the whole number to an integer that the display reads.
TEST(SoftExtended, RoundsToWholeNumbersAsTheUnit) {
    CheckPairs(0, 10, [](Bits a, Bits b) -> std::string {
        // Values from 2^-3 to 2^66, whose fractions are often exactly one half.
        Bits x = b;
        x.signExponent = static_cast<std::uint16_t>((a.signExponent & 0x8000) |
                                                    (Bias - 3 + (a.significand % 70)));
        x.significand |= std::uint64_t{1} << 63;
        for (Bits y : {a, x}) {
            const Bits whole = soft_extended::RoundToWholeNumber(y);
            std::string failure = Compare(whole, __builtin_rintl(Hardware(y)));
            if (!failure.empty())
                return "whole number of " + Show(y) + ": " + failure;
            const long double magnitude = __builtin_fabsl(Hardware(whole));
            if (soft_extended::IsFinite(y) && !soft_extended::IsZero(y) &&
                soft_extended::BinaryExponent(y) != __builtin_ilogbl(Hardware(y)))
                return "binary exponent of " + Show(y);
            if (magnitude < 0x1p64L && soft_extended::WholeNumberToUnsigned(x87_extended::ToBits(
                                           magnitude)) != static_cast<std::uint64_t>(magnitude))
                return "integer of " + Show(whole);
        }
        return {};
    });
}

} // namespace
