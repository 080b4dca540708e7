// The sag-tension table of a span: the conductor of the design cases at each temperature of
// a range, each row computed on its own so that a row whose calculation faults shows its
// error and the others stand.
#pragma once

#include "calc/catenary_sag.h"
#include "calc/figure_problem.h"
#include "calc/line_loads.h"
#include "calc/sag_tension.h"
#include "calc/tension_check.h"
#include "platform/guarded_call.h"

#include <optional>
#include <string>
#include <vector>

// Whole degrees from `from` up to `to` in steps of `step`; the last row is the last step
// that does not pass `to`.
struct TTemperatureRange {
    int from = -40;
    int to = 40;
    int step = 5;
};

inline constexpr long long MaxSagTensionRows = 201;

// What is wrong with a range (a step that is not positive, `to` below `from`, more than
// MaxSagTensionRows rows), or None when it is usable.
TFigureProblem CheckTemperatureRange(const TTemperatureRange& range);

struct TSagTensionRow {
    int temperature = 0;
    std::optional<TSagTensionState> state; // empty when the row faulted
    std::optional<TFault> fault;           // for a row whose calculation faulted
    // For a computed row: the stress H2/A and the catenary sag, each on its own.
    TGuarded<double> stress;
    TGuarded<TCatenarySag> catenary;
    // Against the row's allowed tension, where the table is computed from a governing state.
    std::optional<TGuarded<TTensionCheck>> check;
};

// One row for each temperature of a usable range.
std::vector<TSagTensionRow> ComputeSagTensionTable(const TLineInputs& inputs,
                                                   const TLineLoads& loads,
                                                   const TTemperatureRange& range);

// The same from any initial state, each row under the load q.
std::vector<TSagTensionRow> ComputeSagTensionTable(const TLineInputs& inputs,
                                                   const TConductorState& initial, double q,
                                                   const TTemperatureRange& range);
