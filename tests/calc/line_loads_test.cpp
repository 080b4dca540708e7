/*
 * Checks the two steps that precede the state equations: the test for usable inputs and the loads
 * computed from them. The validity cases change one field at a time in a record of ones, so a
 * failure points at that field. The load cases use numbers that can be followed by hand, and one
 * check compares a stored constant with its literal bit by bit.
 */
#include "calc/line_loads.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TLineInputs AllOnes() {
    return {1, 1, 1, 1, 1, 1, 1, 1, 1};
}

struct ValidityCase {
    const char* name;
    double TLineInputs::*field;
    double value;
    bool valid;
};

class ValidityRule : public testing::TestWithParam<ValidityCase> {};

// Only zero is refused, and only outside P and dL. Minus zero equals zero and fails, while
// negative values and the smallest subnormal, 0x1p-1074, pass.
TEST_P(ValidityRule, TestsSevenFieldsForZero) {
    TLineInputs inputs = AllOnes();
    inputs.*GetParam().field = GetParam().value;
    EXPECT_EQ(InputsAreValid(inputs), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ValidityRule,
    testing::Values(ValidityCase{"AZero", &TLineInputs::A, 0.0, false},
                    ValidityCase{"LZero", &TLineInputs::L, 0.0, false},
                    ValidityCase{"DZero", &TLineInputs::D, 0.0, false},
                    ValidityCase{"Q1Zero", &TLineInputs::Q1, 0.0, false},
                    ValidityCase{"SigmaZero", &TLineInputs::sigma, 0.0, false},
                    ValidityCase{"EZero", &TLineInputs::E, 0.0, false},
                    ValidityCase{"EMinusZero", &TLineInputs::E, -0.0, false},
                    ValidityCase{"AlfaZero", &TLineInputs::alfa, 0.0, false},
                    ValidityCase{"PZeroIsNoWind", &TLineInputs::P, 0.0, true},
                    ValidityCase{"DLZeroIsNoIce", &TLineInputs::dL, 0.0, true},
                    ValidityCase{"PNegative", &TLineInputs::P, -3.0, true},
                    ValidityCase{"Q1Negative", &TLineInputs::Q1, -4.0, true},
                    ValidityCase{"ENegative", &TLineInputs::E, -8e10, true},
                    ValidityCase{"SubnormalA", &TLineInputs::A, 0x1p-1074, true}),
    [](const testing::TestParamInfo<ValidityCase>& test) { return test.param.name; });

TEST(ValidityRule, FailsForTheInputsAtStart) {
    EXPECT_FALSE(InputsAreValid(TLineInputs{}));
}

// DDL = 1 + 2 * 1 = 3 and AL = 0.785 * (9 - 1) = 6.28. Qlda is 9000 times that, Qgor = 3 * 3 = 9
// and Qvert = 56520 + 4.
TEST(ComputeLoads, SmallWholeNumbersGiveTheIceRingAndTheResultant) {
    TLineInputs inputs = AllOnes();
    inputs.A = 1, inputs.sigma = 2, inputs.dL = 1, inputs.D = 1, inputs.P = 3, inputs.Q1 = 4;
    const TLineLoads loads = ComputeLoads(inputs);
    EXPECT_EQ(loads.H1, 2.0);
    EXPECT_EQ(loads.DDL, 3.0);
    EXPECT_EQ(loads.AL, 6.28);
    EXPECT_EQ(loads.Qlda, 56520.0);
    EXPECT_EQ(loads.Qgor, 9.0);
    EXPECT_EQ(loads.Qvert, 56524.0);
    EXPECT_EQ(loads.Q2, static_cast<double>(std::sqrt(81.0L + 56524.0L * 56524.0L)));
    // The wind adds only about 0.0007 to the resultant, which a double still resolves.
    EXPECT_GT(loads.Q2, loads.Qvert);
}

#if LDBL_MANT_DIG == 64
// The constant written as its bits is the one that the literal 0.785L gives the x87 unit.
TEST(ComputeLoads, TheIceAreaFactorIsTheExtendedLiteral) {
    const long double literal = 0.785L;
    ExtendedBits bits;
    // The x87 format keeps the 64-bit significand in the first 8 bytes and sign with exponent in
    // the next 2. The padding after them is left out, as its content is not defined.
    std::memcpy(&bits.significand, &literal, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&literal) + 8, 2);
    EXPECT_EQ(IceAreaFactor.Bits(), bits);
}
#endif

TEST(ComputeLoads, NoWindAndNoIceLeaveTheConductorWeight) {
    TLineInputs inputs = AllOnes();
    inputs.P = 0, inputs.dL = 0, inputs.D = 0.0152, inputs.Q1 = -4.9;
    const TLineLoads loads = ComputeLoads(inputs);
    EXPECT_EQ(loads.DDL, inputs.D);
    EXPECT_EQ(loads.AL, 0.0);
    EXPECT_EQ(loads.Qlda, 0.0);
    EXPECT_EQ(loads.Qgor, 0.0);
    EXPECT_EQ(loads.Qvert, -4.9);
    // The resultant is a root of squares, so the negative weight comes out positive.
    EXPECT_EQ(loads.Q2, 4.9);
}

} // namespace
