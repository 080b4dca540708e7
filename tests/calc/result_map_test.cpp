#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "tests/worked_example.h"

#include <gtest/gtest.h>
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
}

} // namespace
