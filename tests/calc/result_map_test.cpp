#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "tests/worked_example.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

class FieldNumberSink : public TCalculationSink {
public:
    void Publish(TValueId id, double) override { numbers.push_back(ResultFieldNumber(id)); }
    void ShowValidityMessage(const std::string&) override {}
    std::vector<int> numbers;
};

TEST(ResultMap, ARunFillsEdit10ToEdit48InAscendingOrder) {
    FieldNumberSink sink;
    RunCalculation(WorkedExample, sink);
    std::vector<int> expected;
    for (int number = FirstResultField; number <= LastResultField; ++number)
        expected.push_back(number);
    EXPECT_EQ(sink.numbers, expected);
}

TEST(ResultMap, TheFullLoadAndTheSecondLoadOfTheFirstCase) {
    EXPECT_EQ(ResultFieldNumber({0, TResultField::Q2}), 20);
    EXPECT_EQ(ResultFieldNumber({1, TResultField::SecondLoad}), 13);
    EXPECT_EQ(ResultFieldNumber({2, TResultField::WireLength}), 32);
    EXPECT_EQ(ResultFieldNumber({4, TResultField::Sag}), 48);
    EXPECT_EQ(LastResultField, 48);
}

// Ids that no run publishes have no field: the first case has neither sag nor length, only
// the second case has a length, the loads belong to no case, and there are four cases.
TEST(ResultMap, AnIdThatNoRunPublishesIsRejected) {
    using F = TResultField;
    const TValueId unpublished[] = {
        {1, F::Sag}, {1, F::WireLength}, {3, F::WireLength},       {4, F::WireLength},
        {0, F::K},   {1, F::H1},         {5, F::FirstTemperature}, {-1, F::Q2}};
    for (const TValueId& id : unpublished)
        EXPECT_THROW(ResultFieldNumber(id), std::invalid_argument)
            << "case " << id.caseNumber << ", " << ResultFieldName(id.field);
}

} // namespace
