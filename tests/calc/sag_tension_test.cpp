// The conductor of the design cases at any temperature, and the results of a run kept from
// what it published.
#include "calc/run_results.h"
#include "calc/sag_tension.h"
#include "platform/errors.h"
#include "recording_sink.h"
#include "tests/worked_example.h"

#include <bit>
#include <gtest/gtest.h>

namespace {

TEST(SagTension, StatesAt15And40DegreesAreCases2And4BitForBit) {
    // The span of an exact whole-number root, without wind or ice, gives other last bits.
    const TLineInputs exactRoot{95, 180, 0, 0, 13.5, 0.4, 9, 8000, 0.000019};
    for (const TLineInputs& inputs : {WorkedExample, exactRoot}) {
        const TLineResults results = ResultsOf(inputs);
        for (const int number : {2, 4}) {
            const TCaseResult& expected = results.cases[number - 1];
            const TSagTensionState state =
                ComputeSagTensionState(inputs, results.loads, expected.SecondTemperature);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(state.equation.K),
                      std::bit_cast<std::uint64_t>(expected.K));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(state.equation.B),
                      std::bit_cast<std::uint64_t>(expected.B));
            EXPECT_EQ(state.H2, expected.H2);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(state.Sag),
                      std::bit_cast<std::uint64_t>(expected.Sag));
            EXPECT_EQ(DesignCaseAt(expected.SecondTemperature), number);
        }
    }
}

TEST(SagTension, OnlyTheSecondStatesOfCases2And4AreDesignCases) {
    // Case 3 ends at -5 degrees too, but under the vertical load Qvert, not Q1.
    for (const double T : {-40.0, -5.0, 0.0, 14.0, 16.0, 39.0, 41.0})
        EXPECT_EQ(DesignCaseAt(T), 0) << T;
}

TEST(SagTension, FaultRaisesItsError) {
    // With a negative modulus B is negative, H2 is 0, and the sag divides by zero.
    TLineInputs inputs = WorkedExample;
    inputs.E = -inputs.E;
    const TLineLoads loads = ComputeLoads(inputs);
    EXPECT_THROW(ComputeSagTensionState(inputs, loads, 15), EZeroDivide);
}

TEST(RunResults, KeepsEveryPublishedValueInItsOwnField) {
    RecordingSink sink;
    RunCalculation(WorkedExample, sink);
    TRunResults run;
    for (const PublishedValue& published : sink.values) {
        EXPECT_FALSE(run.Complete());
        run.Store(published.id, published.value);
    }
    EXPECT_TRUE(run.Complete());
    for (const PublishedValue& published : sink.values)
        EXPECT_EQ(ResultValue(run.Results(), published.id), published.value)
            << ResultFieldName(published.id.field) << " of case " << published.id.caseNumber;
    run.Clear();
    EXPECT_FALSE(run.Complete());
    EXPECT_EQ(run.Results().loads.H1, 0.0);
}

TEST(RunResults, AFaultedRunIsNotComplete) {
    TLineInputs inputs = WorkedExample;
    inputs.E = -inputs.E;
    RecordingSink sink;
    EXPECT_THROW(RunCalculation(inputs, sink), EZeroDivide);
    TRunResults run;
    for (const PublishedValue& published : sink.values)
        run.Store(published.id, published.value);
    EXPECT_FALSE(run.Complete());
}

} // namespace
