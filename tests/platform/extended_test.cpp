/*
 * Tests Extended at the edges of its range and precision: how operations round, how a value is
 * stored into a double, and which error each floating-point fault raises. The fault cases are
 * closures in a table; one parameterised test runs each inside a try block, checks the error's
 * class and message, then reads the floating-point unit to see that it was left in its start-up
 * state. On x86 a last test sets a flag by hand and checks the reset on its own.
 */
#include "platform/errors.h"
#include "platform/extended.h"
#include "platform/fpu.h"

#include <cfloat>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr double Huge = std::numeric_limits<double>::max();
// The highest finite exponent field with every significand bit set, so doubling this value or
// dividing it by 0.5 overflows the extended range.
constexpr Extended LargestExtended = Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);

TEST(ExtendedArithmetic, RoundsEveryOperationToTheExtendedSignificand) {
    // 1 + 2^-64 is halfway between 1 and the next extended value: ties to even gives 1.
    const Extended tie = Extended(1.0) + Extended(0x1p-64);
    EXPECT_EQ(tie.Bits(), Extended(1.0).Bits());
    // Extended values just above 1 are 2^-63 apart. Here 1.5 * 2^-64 is three quarters of that
    // step, so the sum rounds up to the significand ending in 1.
    const Extended above = Extended(1.0) + Extended(0x1.8p-64);
    EXPECT_EQ(above.Bits(), Extended::FromBits(0x3FFF, 0x8000000000000001).Bits());
}

TEST(ExtendedArithmetic, IntermediatesBeyondTheDoubleRangeStayExtended) {
    // The square is near 2^2048, beyond the double range but far inside the extended one. Dividing
    // by Huge brings it back exactly, which could not happen if the product had become infinite.
    const Extended square = Extended(Huge) * Huge;
    EXPECT_GT(square, Extended(Huge));
    EXPECT_EQ(RoundToDouble(square / Huge), Huge);
}

TEST(RoundToDouble, RoundsToNearestWithTiesToEven) {
    // 1 + 2^-53 lies halfway between 1 and 1 + 2^-52.
    EXPECT_EQ(RoundToDouble(Extended(1.0) + 0x1p-53), 1.0);
    // This tie lies between 1 + 2^-52, whose last bit is odd, and 1 + 2^-51, whose last bit is
    // even, so it goes up. The tie above goes down, so the pair rules out both truncation and
    // rounding halves upwards.
    EXPECT_EQ(RoundToDouble(Extended(1.0) + 0x3p-53), 1.0 + 0x1p-51);
    // Below the double range: a subnormal, or zero, and no error.
    EXPECT_EQ(RoundToDouble(Extended(0x1p-1074)), 0x1p-1074);
    // The product, 1e-400, is a nonzero extended value but lies below half the smallest subnormal
    // double, so the store gives zero.
    EXPECT_EQ(RoundToDouble(Extended(1e-200) * 1e-200), 0.0);
    // A value just above the largest double that rounds to it is no overflow.
    EXPECT_EQ(RoundToDouble(Extended(Huge) + Extended(Huge) * 0x1p-60), Huge);
}

// The display reads both from any finite value, subnormals and the ends of the range too.
TEST(ExtendedBits, GiveTheBinaryExponentAndTheWholeNumber) {
    // A subnormal has exponent field 0 and no leading integer bit, so its exponent comes from its
    // highest set bit. The lowest bit alone is worth 2^(-16382 - 63), which gives -16445. For
    // 0.75, which is 1.5 * 2^-1, the result is -1: the exponent is rounded down, not towards zero.
    const struct {
        Extended value;
        int binaryExponent;
    } exponents[] = {{Extended::FromBits(0, 1), -16445},
                     {Extended::FromBits(0, 0x4000000000000000), -16383},
                     {Extended::FromBits(0x0001, 0x8000000000000000), -16382},
                     {0.75, -1},
                     {1.0, 0},
                     {-3.0, 1},
                     {LargestExtended, 16383}};
    for (const auto& [value, binaryExponent] : exponents)
        EXPECT_EQ(BinaryExponent(value), binaryExponent);
    // The last two values do not fit in a signed 64-bit integer. Exponent field 0x403E means 2^63,
    // at which the significand is the whole number itself, here 2^64 - 1.
    const struct {
        Extended value;
        std::uint64_t whole;
    } wholes[] = {{0.0, 0},
                  {1.0, 1},
                  {123456789.0, 123456789},
                  {0x1p63, std::uint64_t{1} << 63},
                  {Extended::FromBits(0x403E, ~std::uint64_t{0}), ~std::uint64_t{0}}};
    for (const auto& [value, whole] : wholes)
        EXPECT_EQ(WholeNumberToUnsigned(value), whole);
}

struct FaultCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters and digits.
    const char* name;
    // Stored unevaluated, so that the fault happens inside the test's try block and not while the
    // table is built.
    std::function<void()> operation;
    std::string expectedClass;
    std::string expectedMessage;
};

// Test listings and failures name the case, not the bytes of its function object.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

class FaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, RaisesItsErrorAtTheFaultingOperation) {
    const FaultCase& fault = GetParam();
    try {
        fault.operation();
        FAIL() << "no error raised";
    } catch (const EMathError& error) {
        // The handler catches the common base class, so only the name tells which error was
        // raised.
        EXPECT_EQ(error.ClassName(), fault.expectedClass);
        EXPECT_EQ(error.Message(), fault.expectedMessage);
    }
    // The unit is back in its start-up state before the error is seen.
    const FloatingPointUnitState state = ReadFloatingPointUnit();
    EXPECT_EQ(state.controlWord, StartupControlWord);
    // The low six bits of the x87 status word are its exception flags; none may remain set.
    EXPECT_EQ(state.statusWord & 0x3F, 0);
}

// Read at run time, so that each fault happens in the test and not in the compiler.
volatile double RuntimeZero = 0.0;
volatile double RuntimeOne = 1.0;
volatile double RuntimeHuge = Huge;

// Several overflow cases continue with an operation that would hide the overflow if it went on as
// infinity: infinity times 0 would be an invalid operation, infinity divided by 0 raises no
// division error, and 1 divided by infinity is a plain 0. Expecting EOverflow in each shows that
// the first fault decides the error.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    testing::Values(
        FaultCase{"ZeroOverZero", [] { (void)(Extended(RuntimeZero) / RuntimeZero); }, "EInvalidOp",
                  "Invalid floating point operation"},
        FaultCase{"SquareRootOfNegative", [] { (void)SquareRoot(Extended(-RuntimeOne)); },
                  "EInvalidOp", "Invalid floating point operation"},
        FaultCase{"OneOverZero", [] { (void)(Extended(RuntimeOne) / RuntimeZero); }, "EZeroDivide",
                  "Floating point division by zero"},
        FaultCase{"NegativeOverNegativeZero", [] { (void)(Extended(-RuntimeOne) / -RuntimeZero); },
                  "EZeroDivide", "Floating point division by zero"},
        FaultCase{"ExtendedProductOverflows", [] { (void)RoundToDouble(LargestExtended * 2 * 0); },
                  "EOverflow", "Floating point overflow"},
        FaultCase{"ExtendedQuotientOverflows",
                  [] { (void)RoundToDouble(LargestExtended / 0.5 - LargestExtended); }, "EOverflow",
                  "Floating point overflow"},
        FaultCase{"OverflowBeforeADivisionByZero",
                  [] { (void)(LargestExtended * 2 / RuntimeZero); }, "EOverflow",
                  "Floating point overflow"},
        FaultCase{"OverflowInADivisor",
                  [] { (void)(Extended(RuntimeOne) / (LargestExtended * 2)); }, "EOverflow",
                  "Floating point overflow"},
        FaultCase{"OverflowUnderASquareRoot", [] { (void)SquareRoot(-LargestExtended * 2); },
                  "EOverflow", "Floating point overflow"},
        FaultCase{"StoreIntoDoubleOverflows",
                  [] { (void)RoundToDouble(Extended(RuntimeHuge) * 2); }, "EOverflow",
                  "Floating point overflow"}),
    [](const testing::TestParamInfo<FaultCase>& test) { return test.param.name; });

TEST(RoundToDouble, AFaultingStoreWritesNothing) {
    double stored = 7.0;
    // The exception leaves the expression before the assignment takes place, so the earlier value
    // survives.
    EXPECT_THROW(stored = RoundToDouble(Extended(RuntimeHuge) * RuntimeHuge), EOverflow);
    EXPECT_EQ(stored, 7.0);
}

TEST(ErrorClasses, FollowThePlatformHierarchy) {
    EXPECT_THROW(throw EZeroDivide(), EMathError);
    EXPECT_THROW(throw EOverflow(), EExternal);
    EXPECT_THROW(throw EInvalidOp(), Exception);
    EXPECT_THROW(throw EConvertError("x"), Exception);
    const EConvertError convert("'abc' is not a valid floating point value");
    // The message comes back exactly as passed in, without a full stop added.
    EXPECT_STREQ(convert.what(), "'abc' is not a valid floating point value");
    EXPECT_STREQ(convert.ClassName(), "EConvertError");
}

#if defined(__i386__) || defined(__x86_64__)
TEST(FloatingPointUnit, ResetClearsTheFlagsAndLoadsTheStartupControlWord) {
    volatile long double tiny = LDBL_MIN;
    // The product is far below the smallest subnormal. The volatile operands force the
    // multiplication to happen at run time.
    volatile long double underflowed = tiny * tiny; // sets the (masked) underflow flag
    (void)underflowed;
    // Shows that a flag really is set, since otherwise the check after the reset would pass
    // without proving anything.
    EXPECT_NE(ReadFloatingPointUnit().statusWord & 0x3F, 0);
    ResetFloatingPointUnit();
    EXPECT_EQ(ReadFloatingPointUnit().statusWord & 0x3F, 0);
    EXPECT_EQ(ReadFloatingPointUnit().controlWord, StartupControlWord);
}
#endif

} // namespace
