#include "calc/exact_square_term.h"
#include "calc/line_loads.h"
#include "calc/state_equation.h"
#include "platform/errors.h"
#include "platform/wide_integer.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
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
                                         ScanCase{"RootAtOneStopsAtTwo", 0.0, 1.0, 2},
                                         ScanCase{"NegativeZeros", -0.0, -0.0, 1},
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

// The fast scan against the scan evaluated step by step: the same whole number, or the same
// fault.
std::string Outcome(std::int32_t (*scan)(const TStateEquation&), const TStateEquation& equation) {
    try {
        return std::to_string(scan(equation));
    } catch (const Exception& error) {
        return error.ClassName();
    }
}

void ExpectStepByStepOutcome(const TStateEquation& equation) {
    EXPECT_EQ(Outcome(FindTension, equation), Outcome(FindTensionStepByStep, equation))
        << std::hexfloat << "K = " << equation.K << ", B = " << equation.B;
}

// The stored square term at H, as the scan computes it.
double StoredSquareTerm(std::int32_t H, double K) {
    const Extended x = static_cast<double>(H);
    return RoundToDouble(x * x * K);
}

class ScanShortcut : public testing::Test {
protected:
    std::mt19937_64 random{13};

    int Between(int low, int high) {
        return low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1));
    }

    // A double in [0, 1) with all its bits.
    double Fraction() { return std::ldexp(static_cast<double>(random() >> 11), -53); }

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

    // Any double from 2^-1074 to the largest, either sign.
    double AnySize() {
        const double value = std::ldexp(1.0 + std::ldexp(static_cast<double>(random() >> 12), -52),
                                        Between(-1074, 1023));
        return Between(0, 1) != 0 ? -value : value;
    }
};

// Rounding H^2 * k to 64 bits carries out of the significand (H = 21337), and rounding to 53
// bits carries to 2^53 (H = 3: 9 k = 2^56 - 4 ties and rounds up).
constexpr double CarryAt64BitsK = 5310836536281499 * 0x1p-40;
constexpr double CarryAt53BitsK = 8006399337547548 * 0x1p-50;

TEST_F(ScanShortcut, SquareTermHasTheBitsOfTheExtendedProductStored) {
    const std::array<std::pair<std::int32_t, double>, 6> carries{{{21337, CarryAt64BitsK},
                                                                  {21337, -CarryAt64BitsK},
                                                                  {21337, CarryAt64BitsK * 0x1p900},
                                                                  {3, CarryAt53BitsK},
                                                                  {3, -CarryAt53BitsK * 0x1p-900},
                                                                  {6, CarryAt53BitsK / 4}}};
    for (int i = 0; i < 1'000'000; ++i) {
        double K = AnyK();
        std::int32_t H =
            i % 7 == 0 ? TensionScanLimit - Between(0, 9) : Between(0, TensionScanLimit);
        if (i % 1000 == 0)
            K = std::array{0.0, -0.0, 0x1p960, -0x1p-960}[i / 1000 % 4];
        if (i < static_cast<int>(carries.size()))
            std::tie(H, K) = carries[static_cast<std::size_t>(i)];
        const double expected = StoredSquareTerm(H, K);
        const double shortcut = ExactSquareTerm(static_cast<std::uint64_t>(H) * H, K);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(shortcut), std::bit_cast<std::uint64_t>(expected))
            << "H = " << H << ", K = " << std::hexfloat << K;
    }
}

// Equations with a root near a chosen whole number r: B is the double nearest r^3 + q, q the
// stored square term at r, or one of its neighbouring doubles, so that f(r) is close to zero
// and its last bits decide. The families of K:
// - of the size that realistic spans give, whole or with all its bits; every other one is a
//   K whose square term at r was rounded twice (to 64 bits, then to 53) to another double
//   than the plain double product gives, so that only the exact evaluation can tell;
// - a little above -r, so that the cube and the square term cancel: f is then the
//   difference of the stored square term and the plain product, a whole unit in the last
//   place of the square term, always rounded twice;
// - -3/2 of a whole number p, the lowest point of the cubic, with the root a little beyond
//   -K where the cubic grows again;
// - the square terms whose rounding carries, with their roots.
TEST_F(ScanShortcut, FindsTheTensionOfTheStepByStepScan) {
    constexpr std::int32_t Last = TensionScanLimit;
    const std::array<std::int32_t, 9> chosenRoots{0,    1,        2,        3,       Last - 1,
                                                  Last, Last + 1, Last + 2, Last / 2};
    for (int i = 0; i < 1200; ++i) {
        const int family = i % 4;
        int r = i < 4 * static_cast<int>(chosenRoots.size())
                    ? chosenRoots[static_cast<std::size_t>(i / 4)]
                    : Between(0, Last + 1);
        double K = 0;
        const bool twiceRounded = family == 1 || (family == 0 && i % 8 < 4);
        for (int attempt = 0; attempt < 20000; ++attempt) {
            if (family == 0) {
                const double spread = Fraction() - 0.5;
                K = i % 16 < 4 ? std::round(spread * 4e5) : spread * 4e5;
            } else if (family == 1) {
                K = -r + (r + 1) * std::ldexp(Fraction(), -Between(20, 40));
            } else if (family == 2) {
                const int p = Between(1, 2 * Last / 3);
                K = -1.5 * p;
                r = static_cast<int>(1.5 * p) + Between(0, 3);
            } else {
                const bool at64 = i % 8 < 4;
                r = at64 ? 21337 : 3;
                K = (at64 ? CarryAt64BitsK : CarryAt53BitsK) * (i % 16 < 8 ? 1 : -1);
            }
            const double x = r;
            if (!twiceRounded || StoredSquareTerm(r, K) != x * x * K)
                break;
        }
        const double x = r;
        double B = x * x * x + StoredSquareTerm(r, K);
        for (int step = Between(-2, 2); step != 0; step += step > 0 ? -1 : 1)
            B = std::nextafter(B, step > 0 ? INFINITY : -INFINITY);
        ExpectStepByStepOutcome({K, B});
    }
}

// With B the double nearest H^3 + q or one of its neighbours, f at H = 21337 is decided by
// the last bits of the square term whose rounding carries. The same carry at 2^20 times the
// size makes the square term outweigh the cube, so that the rough value leaves f at 21337
// to the exact evaluation.
TEST_F(ScanShortcut, SquareTermThatCarriesStopsWhereTheStepByStepScanDoes) {
    for (const double K : {CarryAt64BitsK, CarryAt64BitsK * 0x1p20}) {
        const double rootB = 21337.0 * 21337 * 21337 + StoredSquareTerm(21337, K);
        const double belowB = std::nextafter(rootB, -INFINITY);
        for (const double B : {belowB, rootB, std::nextafter(rootB, INFINITY)})
            ExpectStepByStepOutcome({K, B});
        EXPECT_EQ(FindTension({K, belowB}), 21337);
    }
}

// Zeros, subnormals, negative and the largest values, and equations that fault: at the first
// step, or at the step where the square term's store overflows before the scan stops.
TEST_F(ScanShortcut, KeepsTheStepByStepResultsAndFaultsOverTheWholeRange) {
    const std::array<double, 14> someK = {0.0,   -0.0,      0x1p-1074, -0x1p-1074, DBL_MIN,
                                          -1.0,  -1.5,      1.0,       -99999.0,   -1e305,
                                          1e300, -0x1p1023, DBL_MAX,   -DBL_MAX};
    const std::array<double, 10> someB = {0.0, -0.0, 0x1p-1074, -0x1p-1074, 1.0,
                                          8.0, -1.0, 1e-300,    1e308,      DBL_MAX};
    std::vector<TStateEquation> equations = {{0x1p961, 0x1p1010},
                                             {-0x1p961, -0x1p1010},
                                             {0x1p980, 0x1p1022},
                                             {0x1p-1000, 1e-300},
                                             {-4.9e-324, 1e-320},
                                             {0, 0x1p-1074},
                                             {-1e305, 1},
                                             {-0x1p1023, -0x1p1023},
                                             {1.7976931348623157e308, 1e308},
                                             {1e-310, 8},
                                             {-2e-308, 1e-290},
                                             {1e300, 1.7976931348623157e308},
                                             {INFINITY, 1},
                                             {-INFINITY, 1},
                                             {NAN, 1},
                                             {1, INFINITY},
                                             {1, NAN},
                                             {-1e300, 0x1.8p1023}};
    for (const double K : someK)
        for (const double B : someB)
            equations.push_back({K, B});
    for (int i = 0; i < 200; ++i)
        equations.push_back({AnySize(), AnySize()});
    for (const TStateEquation& equation : equations)
        ExpectStepByStepOutcome(equation);
}

// The square term's store overflows where H^2 |K| rounded to 64 bits reaches 2^1024 - 2^970;
// just below it, from 2^1024 - 2^970 - 2^959 on, the product rounded to 53 bits at once still
// fits. K is found for each H so that H^2 |K| lies there, so the fault comes at H and not
// later (with B between c + q at H - 1 and the rough c + q at H, the fault comes where the
// rough value alone would stop); and so that it lies between the largest double and there,
// where the store gives the largest double and the fault comes one step later. f's store overflows
// where q - B does, for K < 0: B three quarters of the largest double and q near the rest.
TEST_F(ScanShortcut, RaisesTheOverflowAtTheFirstStepWhoseStoreOverflows) {
    using wide_integer::Uint128;
    constexpr std::int32_t Last = TensionScanLimit;
    int found = 0, fittingFound = 0;
    for (std::int32_t H = Last; H >= 64 && found < 12; --H) {
        // H^2 |K| = H^2 m 2^(970 - s) in units of 2^970: the largest double is 2^54 - 2,
        // the gap starts at 2^54 - 1 - 2^-11 and overflow at 2^54 - 1.
        const auto n = static_cast<std::uint64_t>(H) * static_cast<std::uint64_t>(H);
        const int s = std::bit_width(n) - 2;
        const Uint128 overflow = Uint128{(std::uint64_t{1} << 54) - 1} << s;
        const Uint128 gap = overflow - (Uint128{1} << (s - 11));
        const Uint128 largest = Uint128{(std::uint64_t{1} << 54) - 2} << s;
        // The smallest K with H^2 |K| from `low` on, if H^2 |K| stays below `high`.
        auto smallestK = [&](Uint128 low, Uint128 high) {
            const wide_integer::Quotient quotient = wide_integer::Divide(low, n);
            const std::uint64_t m = quotient.quotient + (quotient.remainder != 0 ? 1 : 0);
            return wide_integer::Product(n, m) < high && m >> 53 == 0
                       ? std::ldexp(static_cast<double>(m), 970 - s)
                       : 0.0;
        };
        const double fitting = smallestK(largest, gap);
        if (fitting != 0 && fittingFound < 12) {
            ++fittingFound;
            ASSERT_EQ(StoredSquareTerm(H, fitting), DBL_MAX) << "H = " << H;
            ExpectStepByStepOutcome({fitting, DBL_MAX});
            ExpectStepByStepOutcome({-fitting, 1.0});
        }
        const double K = smallestK(gap, overflow);
        if (K == 0)
            continue;
        ++found;
        ASSERT_TRUE(std::isfinite(static_cast<double>(n) * K)) << "H = " << H;
        for (const TStateEquation& equation : std::array<TStateEquation, 4>{
                 {{K, DBL_MAX}, {K, DBL_MAX - DBL_MAX / H}, {-K, 0.0}, {-K, 1e300}}})
            EXPECT_EQ(Outcome(FindTension, equation), "EOverflow") << "H = " << H;
        ExpectStepByStepOutcome({K, DBL_MAX});
        ExpectStepByStepOutcome({-K, 1.0});
    }
    EXPECT_GT(found, 0);
    EXPECT_GT(fittingFound, 0);

    for (int i = 0; i < 40; ++i) {
        const std::int32_t H =
            i < 2 ? std::array{1, Last}[static_cast<std::size_t>(i)] : Between(1, Last);
        const double B = 0x1.8p1023, x = H;
        double K = -(DBL_MAX - B) / (x * x);
        for (int step = Between(-3, 3); step != 0; step += step > 0 ? -1 : 1)
            K = std::nextafter(K, step > 0 ? INFINITY : -INFINITY);
        ExpectStepByStepOutcome({K, B});
    }
}

} // namespace
