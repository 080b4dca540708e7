// The product against the scaling it stands in for: wherever the product gives digits they
// must be the scaling's, on values picked to lie at the boundaries of its proof and on
// millions of random ones; and it must decide nearly all of them.
#include "numbers/shown_digits.h"
#include "platform/bit_cast.h"
#include "tests/numbers/extended_values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using extended_values::IntegerBit;
using extended_values::NextDown;
using extended_values::NextUp;
using extended_values::Scaled;

std::optional<TShownDigits> ByProduct(Extended value) {
    const ExtendedBits bits = value.Bits();
    return ShownDigitsByProduct(bits.significand,
                                (bits.signExponent & 0x7FFF) - extended_values::Bias);
}

struct Tally {
    std::size_t values = 0;
    std::size_t decided = 0;
};

// One value compared; a positive finite value other than zero.
void Compare(Extended value, Tally& tally) {
    ++tally.values;
    const std::optional<TShownDigits> byProduct = ByProduct(value);
    if (!byProduct)
        return;
    ++tally.decided;
    const TShownDigits byScaling = ShownDigitsByScaling(value, BinaryExponent(value));
    if (*byProduct == byScaling)
        return;
    const ExtendedBits bits = value.Bits();
    ADD_FAILURE() << std::hex << "bits " << bits.signExponent << ':' << bits.significand << std::dec
                  << ": product " << byProduct->digits << "e" << byProduct->exponent << ", scaling "
                  << byScaling.digits << "e" << byScaling.exponent;
}

void CompareWithNeighbours(Extended value, Tally& tally) {
    Compare(NextDown(value), tally);
    Compare(value, tally);
    Compare(NextUp(value), tally);
}

double FromDecimal(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Around every power of ten of the doubles the 18-digit number lands beside 10^17 or 10^18
// and the decimal exponent is decided by a hair: the double nearest to the power and its
// neighbours, as doubles and as extended values one unit apart.
TEST(ShownDigits, AgreeAroundEveryPowerOfTenOfTheDoubles) {
    Tally tally;
    for (int p = -323; p <= 308; ++p) {
        const double power = FromDecimal("1e" + std::to_string(p));
        for (double value : {std::nextafter(power, 0.0), power, std::nextafter(power, HUGE_VAL)})
            if (std::isfinite(value) && value > 0)
                CompareWithNeighbours(value, tally);
    }
    EXPECT_GT(tally.decided, 0u);
}

// Every binary exponent of the doubles, the extremes of the table among them, with the
// smallest and largest significands of the extended type and of the doubles.
TEST(ShownDigits, AgreeForEveryBinaryExponentOfTheDoubles) {
    Tally tally;
    for (int n = -1076; n <= 1025; ++n)
        for (std::uint64_t significand : {IntegerBit, ~std::uint64_t{0}, ~std::uint64_t{0} << 11})
            Compare(Scaled(significand, n), tally);
    for (double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                         std::numeric_limits<double>::denorm_min(), 2147483647.0, 1.0})
        CompareWithNeighbours(value, tally);
    // Beyond the binary exponents of the doubles the product gives nothing.
    EXPECT_FALSE(ByProduct(Scaled(IntegerBit, -1075)));
    EXPECT_FALSE(ByProduct(Scaled(IntegerBit, 1024)));
    EXPECT_TRUE(ByProduct(Scaled(IntegerBit + 1, -1074)));
    EXPECT_TRUE(ByProduct(Scaled(IntegerBit + 1, 1023)));
}

// Doubles nearest to 16-digit decimals ending in 5, and their neighbours: their 18-digit
// numbers end in about 500, around the boundary of the rounding to 15 digits, where the
// product must either agree or give nothing.
TEST(ShownDigits, AgreeBesideTheBoundaryOfTheRoundingToFifteenDigits) {
    std::mt19937_64 random(20260524);
    std::uniform_int_distribution<std::uint64_t> digits(100'000'000'000'000, 999'999'999'999'999);
    std::uniform_int_distribution<int> exponent(-330, 300);
    Tally tally;
    for (int i = 0; i < 200'000; ++i) {
        char text[48];
        std::snprintf(text, sizeof text, "%llu5e%d",
                      static_cast<unsigned long long>(digits(random)), exponent(random));
        const double value = FromDecimal(text);
        if (value > 0 && std::isfinite(value))
            CompareWithNeighbours(value, tally);
    }
    // The worked examples of display whose digits end in ...500.
    for (double value : {744477.3157955145, 0.000123456789012345678, 1.234567890123456e15})
        CompareWithNeighbours(value, tally);
    EXPECT_GT(tally.decided, tally.values / 2);
}

// Random bit patterns: doubles of every exponent, and extended values of every significand
// within the binary exponents of the doubles. Nearly all of them are decided by the product.
TEST(ShownDigits, AgreeOnMillionsOfRandomValues) {
    std::mt19937_64 random(1);
    Tally doubles;
    for (int i = 0; i < 2'000'000; ++i) {
        const double value = std::fabs(BitCast<double>(random()));
        if (std::isfinite(value) && value > 0)
            Compare(value, doubles);
    }
    std::uniform_int_distribution<int> exponent(-1074, 1023);
    Tally extended;
    for (int i = 0; i < 1'000'000; ++i)
        Compare(Scaled(random() | IntegerBit, exponent(random)), extended);
    EXPECT_GT(doubles.decided, doubles.values * 98 / 100);
    EXPECT_GT(extended.decided, extended.values * 98 / 100);
}

} // namespace
