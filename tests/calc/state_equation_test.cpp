#include "calc/line_loads.h"
#include "calc/state_equation.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

struct ScanCase {
    const char* name;
    double K;
    double B;
    std::int32_t H2;
};

class TensionScan : public testing::TestWithParam<ScanCase> {};

TEST_P(TensionScan, StopsAtTheFirstWholeNumberWhereTheCubicIsPositive) {
    EXPECT_EQ(FindTension({GetParam().K, GetParam().B}), GetParam().H2);
}

INSTANTIATE_TEST_SUITE_P(Equations, TensionScan,
                         testing::Values(ScanCase{"NegativeFreeTermStopsAtZero", 5.0, -1.0, 0},
                                         ScanCase{"ZeroAtZeroDoesNotStop", 0.0, 0.0, 1},
                                         ScanCase{"ZeroFreeTermPositiveK", 7.0, 0.0, 1},
                                         ScanCase{"WholeRootIsPassed", 0.0, 8.0, 3},
                                         ScanCase{"BeyondTheLastTry", -200000.0, 1.0, 100001},
                                         ScanCase{"LastTry", -99999.0, 1.0, 100000}),
                         [](const testing::TestParamInfo<ScanCase>& test) {
                             return test.param.name;
                         });

TEST(TensionScan, SquareTermBeyondTheDoubleRangeOverflows) {
    EXPECT_THROW(FindTension({-1e305, 1.0}), EOverflow);
}

TLineInputs SpanWithoutWindOrIce(double A, double sigma) {
    return {A, 180, 0, 0, 13.5, 0.4, sigma, 8000, 0.000019};
}

// With no wind and no ice Q2 equals Qvert, so the third case has the exact root H2 = H1;
// the roundings decide whether the scan stops at H1 or one later.
TEST(StateEquation, ExactWholeRootAtTheAllowedTension) {
    struct {
        double A, sigma;
        std::int32_t H2;
    } const cases[] = {{95, 9, 856}, {0.0002355, 144000000, 33912}};
    for (const auto& c : cases) {
        const TLineInputs inputs = SpanWithoutWindOrIce(c.A, c.sigma);
        const TLineLoads loads = ComputeLoads(inputs);
        ASSERT_EQ(loads.Q2, loads.Qvert);
        const TStateEquation equation =
            BuildStateEquation(inputs, loads, -5, loads.Q2, -5, loads.Qvert);
        EXPECT_EQ(FindTension(equation), c.H2) << "H1 = " << loads.H1;
    }
}

TEST(StateEquation, EqualTemperaturesLeaveMinusH1AsTheSecondTerm) {
    const TLineInputs inputs{1, 1, 0, 0, 1, 1, 1, 1, 1};
    const TLineLoads loads = ComputeLoads(inputs);
    const TStateEquation equation = BuildStateEquation(inputs, loads, -5, 1, -5, 1);
    EXPECT_EQ(equation.K, 1.0 / 24 - 1);
    EXPECT_EQ(equation.B, 1.0 / 24);
}

TEST(StateEquation, AllOnesFirstCase) {
    const TLineInputs inputs{1, 1, 0, 0, 1, 1, 1, 1, 1};
    const TLineLoads loads = ComputeLoads(inputs);
    const TStateEquation equation = BuildStateEquation(inputs, loads, -40, 1, -5, 1);
    EXPECT_EQ(equation.K, 34.0 + static_cast<double>(1.0L / 24));
    EXPECT_EQ(equation.B, static_cast<double>(1.0L / 24));
    EXPECT_EQ(FindTension(equation), 1);
}

TEST(StateEquation, ZeroTensionDividesByZero) {
    TLineInputs inputs{1, 1, 0, 0, 1, 1, 1, 1, 1};
    TLineLoads loads = ComputeLoads(inputs);
    loads.H1 = 0;
    EXPECT_THROW(BuildStateEquation(inputs, loads, -40, 1, -5, 1), EZeroDivide);
}

} // namespace
