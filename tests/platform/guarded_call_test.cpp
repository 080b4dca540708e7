// The one guard: what a call that returns, a conversion error and each floating-point fault
// become, and the unit's state after a math error.
#include "platform/errors.h"
#include "platform/extended.h"
#include "platform/fpu.h"
#include "platform/guarded_call.h"

#include <cfloat>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(GuardedCall, AReturningCallHasNoFaultAndKeepsWhatItDid) {
    int done = 0;
    EXPECT_EQ(GuardedCall([&] { done = 1; }), std::nullopt);
    EXPECT_EQ(done, 1);
}

TEST(GuardedCall, AnErrorBecomesItsClassAndTheErrorBoxText) {
    const Extended zero(0.0);
    // Its square, 1e600, still fits the extended range, so in the overflow case below the fault
    // comes from the store into a double and not from the multiplication.
    const Extended huge(1e300);
    const struct {
        const char* name;
        std::function<void()> call;
        const char* className;
        const char* boxText;
    } cases[] = {
        {"conversion", [] { throw EConvertError("'abc' is not a valid floating point value"); },
         "EConvertError", "'abc' is not a valid floating point value."},
        {"0/0", [&] { (void)(zero / zero); }, "EInvalidOp", "Invalid floating point operation."},
        {"1/0", [&] { (void)(Extended(1.0) / zero); }, "EZeroDivide",
         "Floating point division by zero."},
        {"stored beyond the double range", [&] { (void)RoundToDouble(huge * huge); }, "EOverflow",
         "Floating point overflow."},
        {"a message that ends in its own stop", [] { throw Exception("Saved."); }, "Exception",
         "Saved."},
    };
    int before = 0;
    for (const auto& c : cases) {
        // Each call sets the marker to 1 before the error and would set it to 2 after it. A final
        // 1 therefore proves that the call started and was cut short, whatever the previous case
        // left behind.
        const std::optional<TFault> fault = GuardedCall([&] {
            before = 1;
            c.call();
            before = 2;
        });
        // The checks below dereference the optional, so a missing fault must end the test here.
        ASSERT_TRUE(fault.has_value()) << c.name;
        EXPECT_EQ(fault->className, c.className) << c.name;
        EXPECT_EQ(fault->boxText, c.boxText) << c.name;
        EXPECT_EQ(before, 1) << c.name << ": the rest of the call is skipped";
    }
}

// std::bad_alloc does not derive from the platform's Exception, so it must reach the caller with
// its type intact and not be turned into a TFault.
TEST(GuardedCall, OtherErrorsAreNotItsToTake) {
    EXPECT_THROW(GuardedCall([] { throw std::bad_alloc(); }), std::bad_alloc);
}

#if defined(__i386__) || defined(__x86_64__)
// Leaves a masked flag set in the unit, as an aborted line of a calculation may.
void LeaveAFlagBehind() {
    volatile long double tiny = LDBL_MIN;
    volatile long double underflowed = tiny * tiny;
    (void)underflowed;
}

TEST(GuardedCall, AMathErrorLeavesTheUnitInItsStartupState) {
    // The error is thrown by hand while the underflow flag is still set. No Extended operation
    // faults here, so none can have reset the unit on the way, and the clean state below has to
    // come from handling the error.
    const std::optional<TFault> fault = GuardedCall([] {
        LeaveAFlagBehind();
        throw EOverflow();
    });
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(ReadFloatingPointUnit().statusWord & 0x3F, 0);
    EXPECT_EQ(ReadFloatingPointUnit().controlWord, StartupControlWord);
}
#endif

} // namespace
