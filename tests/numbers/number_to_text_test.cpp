#include "numbers/numbers.h"
#include "numbers/small_whole_number.h"
#include "platform/bit_cast.h"
#include "tests/numbers/exact_decimal.h"
#include "tests/numbers/extended_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Display {
    Extended value;
    std::string text; // written for the mark ","
};

// Every row under "," and again under "." with the mark swapped in.
class DisplayTest : public testing::TestWithParam<std::tuple<Display, char>> {};

TEST_P(DisplayTest, ShowsTheText) {
    const auto& [display, mark] = GetParam();
    std::string expected = display.text;
    std::replace(expected.begin(), expected.end(), ',', mark);
    EXPECT_EQ(NumberToText(display.value, mark), expected);
}

// Read at run time, so that the sum below is the program's and not the compiler's.
volatile double RuntimeZero = 0.0;

INSTANTIATE_TEST_SUITE_P(
    UnderBothMarks, DisplayTest,
    testing::Combine(
        testing::Values(
            Display{1.5, "1,5"}, Display{-40.0, "-40"}, Display{100000.0, "100000"},
            Display{-0.5, "-0,5"}, Display{0.0001, "0,0001"}, Display{0.00009, "9E-5"},
            Display{0.00001, "1E-5"}, Display{0.000123456789012345678, "0,000123456789012346"},
            Display{2.5E-7, "2,5E-7"}, Display{0.1 + RuntimeZero + 0.2, "0,3"},
            Display{1.0 / 3, "0,333333333333333"}, Display{2.0 / 3, "0,666666666666667"},
            Display{1e15 - 1, "999999999999999"},
            // The rounding to 15 digits carries into a sixteenth integer digit.
            Display{1e15 - 0.1, "1E15"}, Display{1e15, "1E15"},
            Display{1.234567890123456e15, "1,23456789012346E15"}, Display{1e20, "1E20"},
            Display{1.23456789012345678e17, "1,23456789012346E17"},
            // Exactly -744477.31579551449976...: the 18 digits end in 500, and the
            // rounding to 15 digits looks only at their 16th.
            Display{-744477.3157955145, "-744477,315795515"},
            Display{std::numeric_limits<double>::max(), "1,79769313486232E308"},
            Display{std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
            Display{2147483647, "2147483647"}, Display{-2147483647 - 1, "-2147483648"},
            Display{0.0, "0"}, Display{-0.0, "0"},
            // Extended values beyond the double range; below 1 the estimate of the
            // decimal exponent can be one too high, as it is for 2^-16384.
            Display{extended_values::Largest, "1,18973149535723E4932"},
            Display{extended_values::SmallestSubnormal, "3,64519953188247E-4951"},
            Display{extended_values::Scaled(extended_values::IntegerBit, -16384),
                    "8,40525785778023E-4933"},
            Display{extended_values::Infinity, "INF"}, Display{-extended_values::Infinity, "-INF"},
            Display{extended_values::QuietNaN, "NAN"}, Display{-extended_values::QuietNaN, "NAN"}),
        testing::Values(',', '.')));

// At most 15 significant digits, the first of them not zero, and within half a unit of the
// 15th of them.
void ExpectShownToFifteenDigits(Extended value) {
    const std::string text = NumberToText(value, '.');
    const std::size_t exponentAt = text.find('E');
    const std::string mantissa = text.substr(0, exponentAt);
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    ASSERT_NE(firstSignificant, std::string::npos) << text;
    if (exponentAt != std::string::npos) {
        EXPECT_EQ(firstSignificant, 0u) << text;
    }
    const std::string significant = mantissa.substr(firstSignificant);
    EXPECT_LE(significant.size() - std::count(significant.begin(), significant.end(), '.'), 15u)
        << text;
    EXPECT_LE(Abs(ExactDecimal(text) / value - 1), Extended(5.01e-15)) << text;
}

TEST(NumberToText, ShowsEveryBinaryDecadeOfTheExtendedRange) {
    for (int n = -16445; n <= 16383; ++n) {
        ExpectShownToFifteenDigits(extended_values::Scaled(extended_values::IntegerBit, n));
        ExpectShownToFifteenDigits(extended_values::Scaled(~std::uint64_t{0}, n));
    }
}

// Around every power of ten the 18-digit scaling lands on 10^17 or 10^18, or just beside
// them; the value and its two neighbours must all show the power itself.
TEST(NumberToText, ShowsThePowerOfTenForItsNearestValuesAndTheirNeighbours) {
    for (int p = -4931; p <= 4932; ++p) {
        const Extended power = ExactDecimal("1e" + std::to_string(p));
        for (Extended value :
             {extended_values::NextDown(power), power, extended_values::NextUp(power)}) {
            if (IsInfinite(value))
                continue;
            const std::string text = NumberToText(value, '.');
            EXPECT_EQ(ExactDecimal(text).Bits(), power.Bits())
                << "10^" << p << " shown as " << text;
        }
    }
}

// A double is shown from its own bits: the same text as the same value in extended, for
// either sign, the zeros, the infinities and NaNs, subnormals, a million random patterns and
// whole numbers.
// Fifteen nines and a 16th digit of 5 or more: the rounding carries through every nine into a
// new leading digit, which moves the point or the exponent; by both overloads of both forms.
TEST(NumberToText, CarriesThroughTheNinesIntoANewLeadingDigit) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {9.999999999999998, "10"}, // DDL of D = 9.999999999999998 without ice
        {0.9999999999999999, "1"},
        {-999999.9999999999, "-1000000"},
        {99999999999999.99, "100000000000000"},
        {9.9999999999999991e-5, "0,0001"},
        {9.9999999999999991e-6, "1E-5"},
        {9.9999999999999991e20, "1E21"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberToText(value, ','), text) << std::hexfloat << value;
        EXPECT_EQ(NumberToText(Extended(value), ','), text) << std::hexfloat << value;
        EXPECT_EQ(TNumberText(value, ',').View(), text) << std::hexfloat << value;
        EXPECT_EQ(TNumberText(Extended(value), ',').View(), text) << std::hexfloat << value;
    }
}

TEST(NumberToText, ShowsADoubleAsTheSameExtendedValue) {
    std::vector<double> values = {0.0,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                  std::numeric_limits<double>::max(),
                                  1e15 - 0.1,
                                  -744477.3157955145};
    std::mt19937_64 random(7);
    for (int i = 0; i < 1'000'000; ++i)
        values.push_back(BitCast<double>(random()));
    for (int i = 0; i < 100'000; ++i) // subnormals
        values.push_back(BitCast<double>(random() >> 12));
    // Whole numbers, shown as their own digits below 10^15: of every count of digits, each
    // power of ten and its neighbours, and the limit's.
    for (double power = 1; power <= 1e16; power *= 10) {
        for (const double whole : {power - 1, power, power + 1})
            values.push_back(whole);
        for (int i = 0; i < 10'000; ++i)
            values.push_back(static_cast<double>(random() % static_cast<std::uint64_t>(power)));
    }
    values.push_back(1e15 - 0.5);
    for (const double value : values) {
        for (const double signed_value : {value, -value}) {
            ASSERT_EQ(TNumberText(signed_value, ',').View(),
                      TNumberText(Extended(signed_value), ',').View())
                << std::hexfloat << signed_value;
            ASSERT_EQ(NumberToText(signed_value, ','), NumberToText(Extended(signed_value), ','));
        }
    }
}

// The rule that both the number texts and the JSON numbers take a whole number by: up to
// 10^15 - 1 of either sign, not 10^15, not a fraction just below it, and neither zero.
TEST(SmallWholeNumber, TakesWholeNumbersBelowTenToTheFifteenOtherThanZero) {
    const struct {
        double value;
        std::optional<std::int64_t> whole;
    } cases[] = {
        {1e15 - 1, 999'999'999'999'999},
        {-(1e15 - 1), -999'999'999'999'999},
        {1e15, std::nullopt},
        {-1e15, std::nullopt},
        {1e15 - 0.5, std::nullopt},
        {-40, -40},
        {1, 1},
        {0.5, std::nullopt},
        {0.0, std::nullopt},
        {-0.0, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SmallWholeNumber(c.value), c.whole) << std::hexfloat << c.value;
}

} // namespace
