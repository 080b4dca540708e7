// The product against the scaling it stands in for: wherever the product gives digits they
// must be the scaling's, on values picked to lie at the boundaries of its proof and on
// millions of random ones; and it must decide nearly all of them. Where the product's digits
// of a double read back to it, they are the shortest digits that do.
#include "numbers/numbers.h"
#include "numbers/shown_digits.h"
#include "platform/bit_cast.h"
#include "tests/numbers/extended_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>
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

// The shortest digits of a positive double as std::to_chars gives them, read from its
// scientific form d.igitse+XX: the characters, as many as 16 bytes are read from, their
// count and the power of ten of the last.
struct TShortestDigits {
    std::array<char, 32> characters{};
    int length = 0;
    int exponent = 0;
};

TShortestDigits ShortestDigits(double magnitude) {
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
    const std::string_view scientific(text, static_cast<std::size_t>(end - text));
    const std::size_t e = scientific.find('e');
    TShortestDigits digits;
    for (const char c : scientific.substr(0, e))
        if (c != '.')
            digits.characters[static_cast<std::size_t>(digits.length++)] = c;
    digits.exponent = std::stoi(std::string(scientific.substr(e + 1))) - (digits.length - 1);
    return digits;
}

// Where the shown digits of a double read back to it, they are its shortest digits; and they
// do for nearly every value whose shortest digits are at most 15. Where the product tells the
// shortest digits of 16 or 17, they are too. One value of either sign.
struct ReadBackTally {
    std::size_t fewDigits = 0; // values whose shortest digits are at most 15
    std::size_t readBack = 0;
    std::size_t moreDigits = 0; // values whose shortest digits are 16 or 17
    std::size_t told = 0;       // of those, by the product
};

void CompareShortestDigits(double value, ReadBackTally& tally) {
    const TShortestDigits shortest = ShortestDigits(std::fabs(value));
    const std::string expected(shortest.characters.data(),
                               static_cast<std::size_t>(shortest.length));
    tally.fewDigits += shortest.length <= 15;
    tally.moreDigits += shortest.length > 15;
    const std::optional<TDoubleShownDigits> product = DoubleShownDigitsByProduct(value);
    if (!product)
        return;
    const TShortestByProduct byProduct = ShortestDigitsByProduct(*product);
    if (byProduct.shownReadBack) {
        ++tally.readBack;
        const TShownCharacters shown = ShownCharacters(product->shown);
        ASSERT_EQ(std::string(shown.digits.data(), static_cast<std::size_t>(shown.count)), expected)
            << std::hexfloat << value;
        ASSERT_EQ(shown.exponent - shown.count, shortest.exponent) << std::hexfloat << value;
    } else if (byProduct.longDigits != 0) {
        ++tally.told;
        ASSERT_EQ(std::to_string(byProduct.longDigits), expected) << std::hexfloat << value;
        ASSERT_EQ(byProduct.longExponent, shortest.exponent) << std::hexfloat << value;
    }
}

void CompareShortestDigitsAround(double value, int steps, ReadBackTally& tally) {
    for (int step = 0; step < steps; ++step)
        value = std::nextafter(value, 0.0);
    for (int step = 0; step <= 2 * steps; ++step, value = std::nextafter(value, HUGE_VAL))
        if (std::isfinite(value) && value != 0) {
            CompareShortestDigits(value, tally);
            CompareShortestDigits(-value, tally);
        }
}

// Short decimals as typed inputs and rounded results are, doubles nearest to decimals of 15
// digits, each with its neighbours (which need 16 or 17), random doubles, the subnormals'
// short decimals, every power of two (whose values that read back reach only half as far
// below it) and of ten.
TEST(ShownDigits, OfADoubleThatReadBackAreItsShortestDigits) {
    std::mt19937_64 random(25);
    ReadBackTally decimals;
    std::uniform_int_distribution<int> few(1, 99'999), exponent(-300, 300);
    for (int i = 0; i < 300'000; ++i)
        CompareShortestDigits(
            FromDecimal(std::to_string(few(random)) + "e" + std::to_string(exponent(random) / 10)),
            decimals);
    std::uniform_int_distribution<std::uint64_t> fifteen(100'000'000'000'000, 999'999'999'999'999);
    for (int i = 0; i < 100'000; ++i)
        CompareShortestDigitsAround(
            FromDecimal(std::to_string(fifteen(random)) + "e" + std::to_string(exponent(random))),
            1, decimals);
    EXPECT_GT(decimals.readBack, decimals.fewDigits * 90 / 100);
    ReadBackTally others;
    for (int i = 0; i < 1'000'000; ++i) {
        const double value = BitCast<double>(random());
        if (std::isfinite(value) && value != 0)
            CompareShortestDigits(value, others);
    }
    for (const char* subnormal : {"5e-324", "1e-323", "1e-310", "2.5e-320", "2.225e-308"})
        CompareShortestDigitsAround(FromDecimal(subnormal), 2, others);
    for (int n = -1074; n <= 1023; ++n)
        CompareShortestDigitsAround(std::ldexp(1.0, n), 2, others);
    for (int p = -323; p <= 308; ++p)
        CompareShortestDigitsAround(FromDecimal("1e" + std::to_string(p)), 2, others);
    // Doubles with a last place of 1/8 and 1/16 beside 2^49 and 2^48, halfway between two
    // numbers of 16 and 17 digits, and the neighbours of those nearest to 16-digit numbers
    // ending in 5.
    for (int i = 0; i < 100'000; ++i) {
        CompareShortestDigits(std::ldexp(static_cast<double>(random() >> 11), -3), others);
        CompareShortestDigits(std::ldexp(static_cast<double>(random() >> 12), -4), others);
    }
    for (int i = 0; i < 100'000; ++i)
        CompareShortestDigitsAround(
            FromDecimal(std::to_string(fifteen(random)) + "5e" + std::to_string(exponent(random))),
            2, others);
    EXPECT_GT(others.readBack, 0u);
    EXPECT_GT(others.told, others.moreDigits * 85 / 100);
}

} // namespace
