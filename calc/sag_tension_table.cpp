/*
 * Checks a temperature range and fills a row for each of its temperatures. The state comes first
 * in a row, because stress and catenary sag both read its tension. The range must pass the check
 * beforehand, as the table functions do not repeat it.
 */
#include "calc/sag_tension_table.h"

#include "platform/guarded_call.h"

namespace {

long long RowCount(const TTemperatureRange& range) {
    // Widened before subtracting, since the distance between two ints may not fit in an int. From
    // -40 to 42 by 5 gives 82/5 + 1 = 17 rows, the last at 40.
    return (static_cast<long long>(range.to) - range.from) / range.step + 1;
}

} // namespace

TFigureProblem CheckTemperatureRange(const TTemperatureRange& range) {
    if (range.step <= 0)
        return TFigureProblem::TemperatureStep;
    // Must precede the row limit: 40 down to -40 by 5 counts as -15 rows, which the limit would
    // let through.
    if (range.to < range.from)
        return TFigureProblem::TemperatureOrder;
    if (RowCount(range) > MaxSagTensionRows)
        return TFigureProblem::TooManyTemperatures;
    return TFigureProblem::None;
}

std::vector<TSagTensionRow> ComputeSagTensionTable(const TLineInputs& inputs,
                                                   const TLineLoads& loads,
                                                   const TTemperatureRange& range) {
    return ComputeSagTensionTable(inputs, SagTensionInitialState(inputs, loads),
                                  SagTensionLoad(inputs, loads), range);
}

std::vector<TSagTensionRow> ComputeSagTensionTable(const TLineInputs& inputs,
                                                   const TConductorState& initial, double q,
                                                   const TTemperatureRange& range) {
    std::vector<TSagTensionRow> rows;
    for (long long i = 0; i < RowCount(range); ++i) {
        TSagTensionRow& row = rows.emplace_back();
        row.temperature = static_cast<int>(range.from + i * range.step);
        row.fault = GuardedCall(
            [&] { row.state = ComputeSagTensionState(inputs, initial, row.temperature, q); });
        // A faulted row stays in the table with its temperature and fault, but has no tension to
        // go on with.
        if (row.fault)
            continue;
        const std::int32_t H2 = row.state->H2;
        row.stress = GuardedValue([&] { return ComputeStress(inputs, H2); });
        row.catenary = GuardedValue([&] { return ComputeCatenarySag(inputs.L, q, H2); });
    }
    return rows;
}
