#include "calc/calculation_run.h"
#include "platform/errors.h"
#include "recording_sink.h"
#include "tests/worked_example.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string FifteenDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The identities of the 39 values in the order of publication.
std::vector<TValueId> PublicationOrder() {
    using F = TResultField;
    const F states[] = {F::FirstTemperature, F::FirstLoad, F::SecondTemperature, F::SecondLoad};
    std::vector<TValueId> order;
    for (F field : states)
        order.push_back({1, field});
    for (F field : {F::H1, F::DDL, F::AL, F::Qlda, F::Qgor, F::Qvert, F::Q2})
        order.push_back({0, field});
    for (F field : {F::K, F::B, F::H2})
        order.push_back({1, field});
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
    const std::vector<TValueId> order = PublicationOrder();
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

TEST(RunCalculation, NegativeModulusStopsAtTheSagOfTheSecondCase) {
    TLineInputs inputs = WorkedExample;
    inputs.E = -82500000000;
    RecordingSink sink;
    EXPECT_THROW(RunCalculation(inputs, sink), EZeroDivide);
    const std::vector<std::string> expected = NegativeModulusResults();
    ASSERT_EQ(sink.values.size(), 21u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(FifteenDigits(sink.values[i].value), expected[i]) << "value " << i;
}

TEST(RunCalculation, FailedValidityRulePublishesOnlyTheMessage) {
    TLineInputs inputs = WorkedExample;
    inputs.alfa = -0.0;
    RecordingSink sink;
    RunCalculation(inputs, sink);
    EXPECT_TRUE(sink.values.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], "Введите все данные или введённые данные заведомо неверные");
}

TEST(RunCalculation, AllowedTensionBeyondTheDoubleRangePublishesNothing) {
    TLineInputs inputs = WorkedExample;
    inputs.A = 1e300, inputs.sigma = 1e10;
    RecordingSink sink;
    EXPECT_THROW(RunCalculation(inputs, sink), EOverflow);
    EXPECT_TRUE(sink.values.empty());
}

TEST(RunCalculation, AllowedTensionBelowTheDoubleRangeDividesByZero) {
    TLineInputs inputs = WorkedExample;
    inputs.A = 1e-200, inputs.sigma = 1e-200;
    RecordingSink sink;
    EXPECT_THROW(RunCalculation(inputs, sink), EZeroDivide);
    ASSERT_EQ(sink.values.size(), 11u);
    EXPECT_EQ(sink.values[4].value, 0.0); // H1
}

TEST(RunCalculation, AllOnesSpan) {
    const TLineInputs inputs{1, 1, 0, 0, 1, 1, 1, 1, 1};
    RecordingSink sink;
    RunCalculation(inputs, sink);
    ASSERT_EQ(sink.values.size(), 39u);
    EXPECT_EQ(sink.values[4].value, 1.0);  // H1
    EXPECT_EQ(sink.values[10].value, 1.0); // Q2
    EXPECT_EQ(sink.values[11].value, 34.0 + static_cast<double>(1.0L / 24));
    EXPECT_EQ(sink.values[12].value, static_cast<double>(1.0L / 24));
    EXPECT_EQ(sink.values[13].value, 1.0);
}

TEST(RunCalculation, EveryScanRunsOutAndTheSagUsesOnePastTheLimit) {
    const TLineInputs inputs{1, 1, 0, 0, 1, 1, 200000, 1, 1};
    RecordingSink sink;
    RunCalculation(inputs, sink);
    ASSERT_EQ(sink.values.size(), 39u);
    for (std::size_t h2 : {13u, 20u, 29u, 37u})
        EXPECT_EQ(sink.values[h2].value, 100001.0);
    const double sag = sink.values[21].value;
    EXPECT_EQ(sag, static_cast<double>(1.0L / 800008));
    const double wireLength = sink.values[22].value;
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
    EXPECT_EQ(temperatures, (std::vector<double>{-40, -5, -5, 15, -5, -5, -5, 40}));
}

TEST(RunCalculation, TwoRunsWithTheSameInputsPublishIdenticalValues) {
    RecordingSink first, second;
    RunCalculation(WorkedExample, first);
    RunCalculation(WorkedExample, second);
    EXPECT_EQ(first.values, second.values);
}

} // namespace
