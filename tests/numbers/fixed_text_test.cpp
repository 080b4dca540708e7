// The readable texts of the report's tables: rounded half away from zero from the exact
// binary value, with the decimal mark given.
#include "numbers/fixed_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(FixedText, RoundsTheExactValueHalfAwayFromZero) {
    const struct {
        double value;
        int decimals, shift;
        const char* text;
    } cases[] = {
        {6.65399239543726, 2, 0, "6.65"},
        {7.14702450408401, 2, 0, "7.15"},
        {0.125, 2, 0, "0.13"}, // an exact half goes away from zero
        {-0.125, 2, 0, "-0.13"},
        {2.675, 2, 0, "2.67"}, // the double below 2.675
        {0.5, 0, 0, "1"},
        {-0.004, 2, 0, "0.00"},  // no sign on a zero
        {9.995, 2, 0, "9.99"},   // the double below 9.995
        {9.9951, 2, 0, "10.00"}, // the carry adds a digit
        {181000000, 1, -6, "181.0"},
        {120000000, 1, -6, "120.0"},
        {30685000, 1, -6, "30.7"},
        {49999, 1, -6, "0.0"},
        {50000, 1, -6, "0.1"},
        {1e22, 0, 0, "10000000000000000000000"},
        {5e-324, 2, 0, "0.00"},
        {21723, 0, 0, "21723"},
    };
    for (const auto& [value, decimals, shift, text] : cases)
        EXPECT_EQ(FixedText(value, decimals, shift, '.'), text) << value;
    EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 2, 0, '.'), "INF");
}

TEST(FixedText, WritesTheDecimalMarkGiven) {
    EXPECT_EQ(FixedText(6.654, 2, 0, ','), "6,65");
    EXPECT_EQ(FixedText(181000000, 1, -6, ','), "181,0");
}

} // namespace
