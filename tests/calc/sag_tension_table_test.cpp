// The rows of a sag-tension table: which temperatures a range gives, which ranges are usable,
// and a row whose calculation faults beside rows that stand.
#include "calc/line_loads.h"
#include "calc/sag_tension_table.h"
#include "tests/worked_example.h"

#include <bit>
#include <gtest/gtest.h>

namespace {

std::vector<int> Temperatures(const std::vector<TSagTensionRow>& rows) {
    std::vector<int> temperatures;
    for (const TSagTensionRow& row : rows)
        temperatures.push_back(row.temperature);
    return temperatures;
}

TEST(SagTensionTable, ARangeGivesItsStepsUpToTheLastThatDoesNotPassItsEnd) {
    const TLineLoads loads = ComputeLoads(WorkedExample);
    const struct {
        TTemperatureRange range;
        std::vector<int> temperatures;
    } cases[] = {
        {{-10, 10, 5}, {-10, -5, 0, 5, 10}},
        {{-40, 40, 35}, {-40, -5, 30}},
        {{7, 7, 1}, {7}},
    };
    for (const auto& [range, temperatures] : cases)
        EXPECT_EQ(Temperatures(ComputeSagTensionTable(WorkedExample, loads, range)), temperatures)
            << range.from << ":" << range.to << ":" << range.step;
    EXPECT_EQ(ComputeSagTensionTable(WorkedExample, loads, {}).size(), 17u);
}

TEST(SagTensionTable, AFaultingRowHoldsItsErrorBoxTextAndTheOthersStand) {
    // A huge temperature coefficient: below -5 degrees K is about -1e300 and the scan's square
    // term overflows; from -5 up the rows are those of the conductor on its own.
    TLineInputs inputs = WorkedExample;
    inputs.alfa = 1e292;
    const TLineLoads loads = ComputeLoads(inputs);
    const std::vector<TSagTensionRow> rows = ComputeSagTensionTable(inputs, loads, {-10, 0, 5});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].state.has_value());
    ASSERT_TRUE(rows[0].fault.has_value());
    EXPECT_EQ(rows[0].fault->boxText, "Floating point overflow.");
    for (const TSagTensionRow& row : {rows[1], rows[2]}) {
        ASSERT_TRUE(row.state.has_value()) << row.temperature;
        EXPECT_FALSE(row.fault.has_value());
        const TSagTensionState alone = ComputeSagTensionState(inputs, loads, row.temperature);
        EXPECT_EQ(row.state->H2, alone.H2);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(row.state->Sag),
                  std::bit_cast<std::uint64_t>(alone.Sag));
    }
}

TEST(SagTensionTable, TemperatureRangesAndTheirLimits) {
    const struct {
        TTemperatureRange range;
        bool usable;
    } cases[] = {
        {{-40, 40, 5}, true},
        {{0, 0, 1}, true},
        {{-100, 100, 1}, true},
        {{-40, 40, 7}, true},
        {{-100, 101, 1}, false},
        {{1, 0, 1}, false},
        {{0, 10, 0}, false},
        {{0, 10, -1}, false},
        {{-2147483647 - 1, 2147483647, 1}, false},
        {{-2147483647 - 1, 2147483647, 2147483647}, true},
    };
    for (const auto& [range, usable] : cases)
        EXPECT_EQ(CheckTemperatureRange(range) == TFigureProblem::None, usable)
            << range.from << ":" << range.to << ":" << range.step;
}

} // namespace
