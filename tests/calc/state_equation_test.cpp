#include "calc/exact_square_term.h"
#include "calc/line_loads.h"
#include "calc/state_equation.h"
#include "platform/errors.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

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

// The exact shortcut of the scan against the scan evaluated step by step.
class ScanShortcut : public testing::Test {
protected:
    std::mt19937_64 random{13};

    int Between(int low, int high) {
        return low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1));
    }

    // A K over the shortcut's range, often with a short significand, whose products with
    // whole numbers tie at 64 or at 53 bits.
    double AnyK() {
        std::uint64_t significand = random() >> 12;
        if (Between(0, 2) == 0)
            significand &= ~std::uint64_t{0} << Between(0, 52);
        const double unit =
            std::ldexp(1.0 + std::ldexp(static_cast<double>(significand), -52), Between(-960, 959));
        return Between(0, 1) != 0 ? -unit : unit;
    }
};

TEST_F(ScanShortcut, SquareTermHasTheBitsOfTheExtendedProductStored) {
    for (int i = 0; i < 1'000'000; ++i) {
        const double K =
            i % 1000 == 0 ? std::array{0.0, -0.0, 0x1p960, -0x1p-960}[i / 1000 % 4] : AnyK();
        const std::int32_t H =
            i % 7 == 0 ? TensionScanLimit - Between(0, 9) : Between(0, TensionScanLimit);
        const Extended x = static_cast<double>(H);
        const double expected = RoundToDouble(x * x * K);
        const double shortcut = ExactSquareTerm(static_cast<std::uint64_t>(H) * H, K);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(shortcut), std::bit_cast<std::uint64_t>(expected))
            << "H = " << H << ", K = " << std::hexfloat << K;
    }
}

// Equations with a root near a chosen whole number r: B is the double nearest r^3 + q, q the
// stored square term at r, or one of its neighbouring doubles, so that f(r) is close to zero
// and its last bits decide. Every other K is one whose square term at r was rounded twice
// (to 64 bits, then to 53) to another double than the plain double product gives, so that
// only the exact evaluation can tell.
TEST_F(ScanShortcut, FindsTheTensionOfTheStepByStepScan) {
    for (int i = 0; i < 300; ++i) {
        const int r = Between(0, TensionScanLimit + 1);
        const double x = r, square = x * x;
        double K = 0, q = 0;
        for (int attempt = 0; attempt < 20000; ++attempt) {
            // K of the size that realistic spans give, whole or with all its bits.
            const double spread = std::ldexp(static_cast<double>(random() >> 11), -53) - 0.5;
            K = i % 4 == 0 ? std::round(spread * 4e5) : spread * 4e5;
            q = RoundToDouble(Extended(x) * x * K);
            if (i % 2 == 0 || q != square * K)
                break;
        }
        double B = x * x * x + q;
        for (int step = Between(-2, 2); step != 0; step += step > 0 ? -1 : 1)
            B = std::nextafter(B, step > 0 ? INFINITY : -INFINITY);
        const TStateEquation equation{K, B};
        EXPECT_EQ(FindTension(equation), FindTensionStepByStep(equation))
            << std::hexfloat << "K = " << K << ", B = " << B;
    }
}

// Where the product is not exact in integers or the rough terms grow too large for plain
// doubles, the scan still gives the step-by-step results, and raises the same faults.
TEST_F(ScanShortcut, KeepsTheStepByStepResultsAndFaultsOverTheWholeRange) {
    auto outcome = [](std::int32_t (*scan)(const TStateEquation&), TStateEquation equation) {
        try {
            return scan(equation);
        } catch (const EOverflow&) {
            return -1;
        }
    };
    std::vector<TStateEquation> equations = {
        {0x1p961, 0x1p1010}, {-0x1p961, -0x1p1010},  {0x1p980, 0x1p1022},
        {0x1p-1000, 1e-300}, {-4.9e-324, 1e-320},    {0, 0x1p-1074},
        {-1e305, 1},         {-0x1p1023, -0x1p1023}, {1.7976931348623157e308, 1e308},
        {1e-310, 8},         {-2e-308, 1e-290},      {1e300, 1.7976931348623157e308}};
    for (int i = 0; i < 60; ++i) {
        // Any sizes: K and B from 2^-1074 to the largest double, either sign.
        auto any = [&] {
            const double value = std::ldexp(
                1.0 + std::ldexp(static_cast<double>(random() >> 12), -52), Between(-1074, 1023));
            return Between(0, 1) != 0 ? -value : value;
        };
        equations.push_back({any(), any()});
    }
    for (const TStateEquation& equation : equations)
        EXPECT_EQ(outcome(FindTension, equation), outcome(FindTensionStepByStep, equation))
            << std::hexfloat << "K = " << equation.K << ", B = " << equation.B;
}

} // namespace
