// Everything the report shows beyond the run's 39 values, each calculation computed in calc/
// under its own guard, so that one fault leaves the rest of the report standing.
#pragma once

#include "calc/anchor_section.h"
#include "calc/calculation_run.h"
#include "calc/catenary_sag.h"
#include "calc/clearance.h"
#include "calc/critical_span.h"
#include "calc/figure_problem.h"
#include "calc/sag_tension_table.h"
#include "calc/state_equation.h"
#include "platform/guarded_call.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the figures are asked for beside the run: the temperatures of the sag-tension table,
// the spans of an anchor section, and the heights of the clearance check.
struct TFigureOptions {
    TTemperatureRange temperatures;
    std::vector<double> sectionSpans;    // the spans of an anchor section; empty for none
    std::optional<double> supportHeight; // of the conductor's attachment above the ground
    std::optional<double> clearance;     // required below the lowest point; needs the height
};

// What is wrong with the options (an unusable temperature range, more than MaxSectionSpans
// spans or one that is not positive, a clearance without the height of the supports), or
// None when they are usable.
TFigureProblem CheckFigureOptions(const TFigureOptions& options);

struct TCaseFigures {
    TGuarded<TStateEquationTerms> terms;
    std::optional<TGuarded<double>> fBefore;        // f(H2 - 1), for H2 above 0
    TGuarded<double> fAt;                           // f(H2)
    std::optional<TGuarded<TCatenarySag>> catenary; // for a case with a sag
};

struct TStringingTable {
    std::vector<double> spans;
    TGuarded<TReducedSpan> reduced;
    std::vector<int> temperatures;
    std::vector<TGuarded<TStringingRow>> rows; // empty when the reduced span faulted
};

struct TReportFigures {
    std::vector<TSagTensionRow> rows;
    TGuarded<TCriticalSpan> criticalSpan;
    std::array<TCaseFigures, 4> cases;
    std::optional<TStringingTable> section;        // with the spans of a section
    std::optional<TGuarded<TClearance>> clearance; // with the height and the clearance
};

// The options must be usable (CheckFigureOptions).
TReportFigures ComputeReportFigures(const TLineInputs& inputs, const TLineResults& results,
                                    const TFigureOptions& parameters);
