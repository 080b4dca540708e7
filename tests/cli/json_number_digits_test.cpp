// The JSON number texts against the library's own writer of them, which they stand in for:
// the same characters for the values at the edges of its layout and of the double range, and
// for millions of random bit patterns.
#include "cli/json_number_digits.h"
#include "numbers/numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A buffer of just the room the writer may use: AddressSanitizer reports a write beyond it.
std::string Ours(double value) {
    char text[JsonNumberRoom];
    return std::string(text, JsonNumberChars(text, value));
}

std::string Library(double value) {
    char text[64];
    return std::string(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
}

// The value and its neighbours, of either sign.
void ExpectTheLibrarysText(double value) {
    for (double near : {std::nextafter(value, 0.0), value, std::nextafter(value, HUGE_VAL)}) {
        if (!std::isfinite(near))
            continue;
        for (double signedValue : {near, -near})
            ASSERT_EQ(Ours(signedValue), Library(signedValue)) << std::hexfloat << signedValue;
    }
}

TEST(JsonNumberChars, WritesTheLibrarysTextAtTheEdges) {
    EXPECT_EQ(Ours(1e20), "1e+20");
    EXPECT_EQ(Ours(1.92e-5), "1.92e-05");
    EXPECT_EQ(Ours(40), "40.0");
    EXPECT_EQ(Ours(-0.0), "-0.0");
    for (double value :
         {0.0, 1.0, 0.1, 0.5, 1e15 - 1, 1e15, 1e16, 1e17, 123456789012345680.0, 0.0001, 0.00001,
          0.000123, 4294967295.0, 4294967296.0, std::numeric_limits<double>::max(),
          std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()})
        ExpectTheLibrarysText(value);
    // Every power of ten and of two, and the subnormals' powers of two.
    for (int p = -323; p <= 308; ++p)
        ExpectTheLibrarysText(std::strtod(("1e" + std::to_string(p)).c_str(), nullptr));
    for (int n = -1074; n <= 1023; ++n)
        ExpectTheLibrarysText(std::ldexp(1.0, n));
    for (int i = 1; i <= 100'000; ++i)
        ExpectTheLibrarysText(i);
}

TEST(JsonNumberChars, WritesTheLibrarysTextForMillionsOfRandomValues) {
    std::mt19937_64 random(24);
    for (int i = 0; i < 3'000'000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        ASSERT_EQ(Ours(value), Library(value)) << std::hexfloat << value;
    }
    for (int i = 0; i < 300'000; ++i) { // subnormals
        const double value = std::bit_cast<double>(random() >> 12);
        ASSERT_EQ(Ours(value), Library(value)) << std::hexfloat << value;
    }
    // Short decimals, as typed inputs and rounded results are.
    std::uniform_int_distribution<int> digits(1, 99'999), exponent(-30, 30);
    for (int i = 0; i < 300'000; ++i) {
        const double value = digits(random) * std::pow(10.0, exponent(random));
        ASSERT_EQ(Ours(value), Library(value)) << std::hexfloat << value;
    }
}

// The shown digits told from the library's digits, where they can be, give the number text
// of the value: for random values, for values beside the rounding's boundary (a 16th digit 5,
// the 15th a 9 or not), and beside powers of ten, of either sign.
void ExpectTheNumberText(double value) {
    if (!std::isfinite(value))
        return;
    const double magnitude = std::fabs(value);
    const TJsonDigits digits = JsonDigits(magnitude);
    TShownCharacters shown;
    if (!ShownCharactersFromDigits(magnitude, digits.characters.data(), digits.length,
                                   digits.decimalExponent, digits.offset, shown))
        return;
    char text[NumberTextRoom];
    char* end = WriteShownText(text, std::signbit(value), shown, '.');
    ASSERT_EQ(std::string(text, end), NumberToText(value, '.')) << std::hexfloat << value;
}

TEST(JsonDigits, TellTheShownDigitsAsTheNumberTextDoes) {
    std::mt19937_64 random(25);
    for (int i = 0; i < 1'000'000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value) && value != 0)
            ExpectTheNumberText(value);
    }
    std::uniform_int_distribution<std::uint64_t> fifteen(100'000'000'000'000, 999'999'999'999'999);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 200'000; ++i) {
        std::uint64_t digits = fifteen(random);
        if (i % 2 == 0)
            digits = digits / 10 * 10 + 9;
        const double tie = std::strtod(
            (std::to_string(digits) + "5e" + std::to_string(exponent(random))).c_str(), nullptr);
        double value = tie;
        for (int step = 0; step < 4; ++step)
            value = std::nextafter(value, 0.0);
        for (int step = 0; step < 8; ++step, value = std::nextafter(value, HUGE_VAL)) {
            ExpectTheNumberText(value);
            ExpectTheNumberText(-value);
        }
    }
    for (int p = -307; p <= 308; ++p) {
        double value = std::strtod(("1e" + std::to_string(p)).c_str(), nullptr);
        for (int step = 0; step < 4; ++step)
            value = std::nextafter(value, 0.0);
        for (int step = 0; step < 8; ++step, value = std::nextafter(value, HUGE_VAL))
            ExpectTheNumberText(value);
    }
}

} // namespace
