#include "numbers/powers_of_ten.h"
#include "tests/numbers/exact_decimal.h"
#include "tests/numbers/extended_values.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

Extended ExactPowerOfTen(int p) {
    return ExactDecimal("1e" + std::to_string(p));
}

TEST(PowersOfTen, EveryEntryIsTheExtendedValueNearestToItsPower) {
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(PowersOfTen[i].Bits(), ExactPowerOfTen(i).Bits()) << "10^" << i;
    for (int j = 1; j <= 15; ++j)
        EXPECT_EQ(PowersOfTenBy32[j - 1].Bits(), ExactPowerOfTen(32 * j).Bits()) << "10^" << 32 * j;
    for (int m = 1; m <= 9; ++m)
        EXPECT_EQ(PowersOfTenBy512[m - 1].Bits(), ExactPowerOfTen(512 * m).Bits())
            << "10^" << 512 * m;
}

// Up to 10^27 the one factor is exact, so the product or quotient is rounded only once and
// must be the correctly rounded x * 10^p.
TEST(ScaleByPowerOf10, WithOneExactFactorRoundsOnce) {
    for (const char* x : {"1", "3", "7", "123456789", "18446744073709551615"}) {
        for (int p = -27; p <= 27; ++p)
            EXPECT_EQ(ScaleByPowerOf10(ExactDecimal(x), p).Bits(),
                      ExactDecimal(std::string(x) + "e" + std::to_string(p)).Bits())
                << x << "e" << p;
    }
}

TEST(ScaleByPowerOf10, OverflowsFrom5120AndVanishesFromMinus5120) {
    // Just inside the tables a tiny value stays finite; one step further it overflows.
    const Extended tiny = ExactDecimal("1e-4940");
    const Extended infinity = extended_values::Infinity;
    EXPECT_FALSE(IsInfinite(ScaleByPowerOf10(tiny, 5119)));
    EXPECT_EQ(ScaleByPowerOf10(tiny, 5120), infinity);
    EXPECT_EQ(ScaleByPowerOf10(-tiny, INT_MAX), -infinity);
    EXPECT_EQ(ScaleByPowerOf10(0.0, 6000), 0);
    EXPECT_GT(ScaleByPowerOf10(1e200, -5119), 0);
    EXPECT_EQ(ScaleByPowerOf10(1e200, -5120), 0);
    EXPECT_EQ(ScaleByPowerOf10(1e200, INT_MIN), 0);
    // Beyond the extended range inside the tables it overflows as any product does.
    EXPECT_FALSE(IsInfinite(ScaleByPowerOf10(1, 4932)));
    EXPECT_EQ(ScaleByPowerOf10(1, 4933), infinity);
}

} // namespace
