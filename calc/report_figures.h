// Everything the report shows beyond the run's 39 values, each calculation computed in calc/
// under its own guard, so that one fault leaves the rest of the report standing.
#pragma once

#include "calc/anchor_section.h"
#include "calc/calculation_run.h"
#include "calc/catenary_sag.h"
#include "calc/clearance.h"
#include "calc/design_method.h"
#include "calc/figure_options.h"
#include "calc/sag_tension_table.h"
#include "calc/state_equation.h"
#include "platform/guarded_call.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct TCaseFigures {
    TGuarded<TStateEquationTerms> terms;
    std::optional<TGuarded<double>> fBefore;        // f(H2 - 1), for H2 above 0
    TGuarded<double> fAt;                           // f(H2)
    std::optional<TGuarded<TCatenarySag>> catenary; // for a case with a sag
};

// The window's four cases as the course shows them, and the design method with the options'
// conditions: the governing state and every table, sag and clearance it decides.
struct TReportFigures {
    std::array<TCaseFigures, 4> cases;
    TDesignMethodFigures method;
};

// The options must be usable (CheckFigureOptions).
TReportFigures ComputeReportFigures(const TLineInputs& inputs, const TLineResults& results,
                                    const TFigureOptions& parameters);
