/*
 * Runs the line calculation on whole input records and checks the stream of values it hands to a
 * sink by identity, order and value. Normal runs are compared with the worked example and with two
 * spans simple enough to work out by hand. Faulting runs must raise the expected error class while
 * the values published before the fault stay in the sink. The last check depends on its order: a
 * fault, a reset of the floating-point unit, then a new run that must match an earlier one bit for
 * bit.
 */
#include "calc/calculation_run.h"
#include "platform/errors.h"
#include "platform/fpu.h"
#include "recording_sink.h"
#include "tests/worked_example.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The longest text has 22 characters, as in -1.23456789012345e-308, so 32 hold any double. Doubles
// that differ only in their last bits can give the same text, so equal texts do not prove equal
// bits.
std::string FifteenDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The identities of the 39 values in the order of publication.
std::vector<TValueId> ExpectedPublicationOrder() {
    using F = TResultField;
    const F states[] = {F::FirstTemperature, F::FirstLoad, F::SecondTemperature, F::SecondLoad};
    std::vector<TValueId> order;
    for (F field : states)
        order.push_back({1, field});
    for (F field : {F::H1, F::DDL, F::AL, F::Qlda, F::Qgor, F::Qvert, F::Q2})
        order.push_back({0, field});
    for (F field : {F::K, F::B, F::H2})
        order.push_back({1, field});
    // Nine values for case 2 and eight each for cases 3 and 4 join the 4 + 7 + 3 above to make 39.
    // This puts H2 of the four cases at indices 13, 20, 29 and 37.
    for (int number = 2; number <= 4; ++number) {
        for (F field : states)
            order.push_back({number, field});
        for (F field : {F::K, F::B, F::H2, F::Sag})
            order.push_back({number, field});
        if (number == 2)
            order.push_back({2, F::WireLength});
    }
    return order;
}

TEST(RunCalculation, WorkedExamplePublishesThe39ValuesInTheWindowsOrder) {
    RecordingSink sink;
    RunCalculation(WorkedExample, sink);
    EXPECT_TRUE(sink.messages.empty());
    const std::vector<TValueId> order = ExpectedPublicationOrder();
    // A wrong count has to stop the test here, since the loop and the fixed indices below would
    // read past the end.
    ASSERT_EQ(sink.values.size(), 39u);
    for (std::size_t i = 0; i < 39; ++i) {
        EXPECT_EQ(sink.values[i].id, order[i]) << "value " << i;
        EXPECT_EQ(FifteenDigits(sink.values[i].value), WorkedExampleResults[i]) << "value " << i;
    }
    const double tensions[] = {sink.values[13].value, sink.values[20].value, sink.values[29].value,
                               sink.values[37].value};
    EXPECT_EQ(tensions[0], 21723.0);
    EXPECT_EQ(tensions[1], 3682.0);
    EXPECT_EQ(tensions[2], 8831.0);
    EXPECT_EQ(tensions[3], 3428.0);
}

TEST(RunCalculation, AllOnesSpan) {
    const TLineInputs inputs{1, 1, 0, 0, 1, 1, 1, 1, 1};
    RecordingSink sink;
    RunCalculation(inputs, sink);
    ASSERT_EQ(sink.values.size(), 39u);
    EXPECT_EQ(sink.values[4].value, 1.0);  // H1
    EXPECT_EQ(sink.values[10].value, 1.0); // Q2
    // K is the 35 degree rise from -40 to -5, less H1 = 1, plus 1/24 from the load term.
    EXPECT_EQ(sink.values[11].value, 34.0 + static_cast<double>(1.0L / 24));
    EXPECT_EQ(sink.values[12].value, static_cast<double>(1.0L / 24));
    EXPECT_EQ(sink.values[13].value, 1.0);
}

TEST(RunCalculation, EveryScanRunsOutAndTheSagUsesOnePastTheLimit) {
    // H1 = 1 * 200000 makes K about -200000, so the tension sought lies far beyond the scan's
    // limit of 100000.
    const TLineInputs inputs{1, 1, 0, 0, 1, 1, 200000, 1, 1};
    RecordingSink sink;
    RunCalculation(inputs, sink);
    ASSERT_EQ(sink.values.size(), 39u);
    for (std::size_t h2 : {13u, 20u, 29u, 37u})
        EXPECT_EQ(sink.values[h2].value, 100001.0);
    const double sag = sink.values[21].value;
    // q * L * L / (8 * H) with H = 100001 gives 1 / 800008.
    EXPECT_EQ(sag, static_cast<double>(1.0L / 800008));
    const double wireLength = sink.values[22].value;
    // A parabola adds about 8 * sag * sag / (3 * L) to the span, here 4.2e-12: tiny, yet far above
    // the spacing of doubles near 1.
    EXPECT_GT(wireLength, 1.0);
    EXPECT_LT(wireLength - 1.0, 1e-11);
}

TEST(RunCalculation, TheTemperaturesOfTheCaseTable) {
    RecordingSink sink;
    RunCalculation(WorkedExample, sink);
    std::vector<double> temperatures;
    for (const PublishedValue& v : sink.values)
        if (v.id.field == TResultField::FirstTemperature ||
            v.id.field == TResultField::SecondTemperature)
            temperatures.push_back(v.value);
    // Read in pairs, first and second state of each case: -40 to -5, -5 to 15, -5 to -5 and -5 to
    // 40.
    EXPECT_EQ(temperatures, (std::vector<double>{-40, -5, -5, 15, -5, -5, -5, 40}));
}

// A run that a fault ends: the error it raises and the texts of what it published first.
struct FaultRun {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    TLineInputs inputs;
    const char* error;
    std::vector<std::string> published;
};

// GoogleTest finds this overload through the namespace of FaultRun and prints the name instead of
// the object's raw bytes.
void PrintTo(const FaultRun& run, std::ostream* out) {
    *out << run.name;
}

TLineInputs WorkedExampleWith(double TLineInputs::*first, double firstValue,
                              double TLineInputs::*second = nullptr, double secondValue = 0) {
    TLineInputs inputs = WorkedExample;
    inputs.*first = firstValue;
    if (second != nullptr)
        inputs.*second = secondValue;
    return inputs;
}

// The loads come before anything is published but are shown after the states of case 1.
std::vector<std::string> ZeroAllowedTensionResults() {
    // Four states and seven loads; the fault comes before K, which would be index 11. The small A
    // and sigma change only H1 among these texts.
    std::vector<std::string> texts(WorkedExampleResults.begin(), WorkedExampleResults.begin() + 11);
    texts[4] = "0"; // H1
    return texts;
}

class FaultingRun : public testing::TestWithParam<FaultRun> {};

TEST_P(FaultingRun, EndsAtItsLineWithWhatWasPublishedStayingPublished) {
    RecordingSink sink;
    try {
        RunCalculation(GetParam().inputs, sink);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.ClassName(), GetParam().error);
    }
    EXPECT_TRUE(sink.messages.empty());
    std::vector<std::string> published;
    for (const PublishedValue& value : sink.values)
        published.push_back(FifteenDigits(value.value));
    EXPECT_EQ(published, GetParam().published);
}

// The state a window is in after a fault: the error box has reset the unit. The next run
// publishes exactly, bit for bit, what a run in a fresh process does.
TEST_P(FaultingRun, TheNextRunAfterTheErrorBoxPublishesWhatAFreshRunDoes) {
    RecordingSink fresh;
    RunCalculation(WorkedExample, fresh);
    RecordingSink faulting;
    EXPECT_THROW(RunCalculation(GetParam().inputs, faulting), Exception);
    // Has to stand between the fault and the next run, which would otherwise start in whatever
    // state the fault left the unit.
    ResetFloatingPointUnit();
    RecordingSink next;
    RunCalculation(WorkedExample, next);
    ASSERT_EQ(next.values.size(), fresh.values.size());
    for (std::size_t i = 0; i < fresh.values.size(); ++i) {
        EXPECT_EQ(next.values[i].id, fresh.values[i].id) << "value " << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(next.values[i].value),
                  std::bit_cast<std::uint64_t>(fresh.values[i].value))
            << "value " << i;
    }
}

// The faults strike at three depths. A * sigma = 1e310 overflows while the loads are computed, so
// nothing is published; 1e-400 becomes zero and stops the run after the loads; the negative
// modulus gets as far as case 2, as case 1 has no sag to divide for.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultingRun,
    testing::Values(
        // The sag of the second case divides by its tension, zero.
        FaultRun{"NegativeModulus", WorkedExampleWith(&TLineInputs::E, -82500000000), "EZeroDivide",
                 NegativeModulusResults()},
        FaultRun{"AllowedTensionBeyondTheDoubleRange",
                 WorkedExampleWith(&TLineInputs::A, 1e300, &TLineInputs::sigma, 1e10),
                 "EOverflow",
                 {}},
        // H1 rounds to zero, and the state equation of the first case divides by it.
        FaultRun{"AllowedTensionBelowTheDoubleRange",
                 WorkedExampleWith(&TLineInputs::A, 1e-200, &TLineInputs::sigma, 1e-200),
                 "EZeroDivide", ZeroAllowedTensionResults()}),
    [](const testing::TestParamInfo<FaultRun>& test) { return test.param.name; });

} // namespace
