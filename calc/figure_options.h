// What the report's figures are asked for beside the run.
#pragma once

#include "calc/design_states.h"
#include "calc/figure_problem.h"
#include "calc/sag_tension_table.h"

#include <optional>
#include <vector>

// The temperatures of the sag-tension table, the spans of an anchor section, the heights of
// the clearance check, and the temperatures and allowed stresses of the design states, each
// empty for its default (DesignConditionsOf).
struct TFigureOptions {
    TTemperatureRange temperatures;
    std::vector<double> sectionSpans;    // the spans of an anchor section; empty for none
    std::optional<double> supportHeight; // of the conductor's attachment above the ground
    std::optional<double> clearance;     // required below the lowest point; needs the height
    std::optional<double> lowestTemperature;
    std::optional<double> iceTemperature;
    std::optional<double> highestTemperature;
    std::optional<double> sigmaLowest; // the allowed stress at the lowest temperature
    // The mean annual temperature and its allowed stress: both or neither.
    std::optional<double> meanAnnualTemperature;
    std::optional<double> sigmaMeanAnnual;
    std::optional<double> P0; // the wind pressure on the conductor without ice
};

// What is wrong with the options (an unusable temperature range, more than MaxSectionSpans
// spans or one that is not positive, a clearance without the height of the supports, a mean
// annual temperature without its allowed stress or the stress without the temperature), or
// None when they are usable.
TFigureProblem CheckFigureOptions(const TFigureOptions& options);

// The design states' conditions of the options, each one not given at its default: the
// window's temperatures, sigma at the lowest temperature, no mean annual state, no P0.
TDesignConditions DesignConditionsOf(const TFigureOptions& options);
