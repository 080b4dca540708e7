// What the report's figures are asked for beside the run.
#pragma once

#include "calc/design_states.h"
#include "calc/figure_problem.h"
#include "calc/sag_tension_table.h"

#include <optional>
#include <vector>

// The temperatures of the sag-tension table, the spans of an anchor section, the heights of
// the clearance check, and the temperatures and allowed stresses of the design states.
struct TFigureOptions {
    TTemperatureRange temperatures;
    std::vector<double> sectionSpans;    // the spans of an anchor section; empty for none
    std::optional<double> supportHeight; // of the conductor's attachment above the ground
    std::optional<double> clearance;     // required below the lowest point; needs the height
    TDesignConditions conditions;
};

// What is wrong with the options (an unusable temperature range, more than MaxSectionSpans
// spans or one that is not positive, a clearance without the height of the supports), or
// None when they are usable.
TFigureProblem CheckFigureOptions(const TFigureOptions& options);
