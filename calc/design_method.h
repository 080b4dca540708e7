// The design method beside the window's cases: the specific loads, the design states with their
// own allowed stresses, the critical spans and the governing state they pick, and everything
// computed from the governing state: the sag-tension table, the states of the largest sag with
// the critical temperature, an anchor section's stringing table from its own governing state,
// and the clearance over every span. Each calculation under its own guard.
#pragma once

#include "calc/anchor_section.h"
#include "calc/clearance.h"
#include "calc/critical_spans.h"
#include "calc/design_states.h"
#include "calc/figure_options.h"
#include "calc/largest_sag.h"
#include "calc/sag_tension_table.h"
#include "calc/tension_check.h"
#include "platform/guarded_call.h"

#include <optional>
#include <vector>

// Another design state from the governing state: its tension by the program's scan against
// its allowed tension.
struct TDesignStateCheck {
    TDesignStateKind kind = TDesignStateKind::LargestLoad;
    TStateEquation equation;
    std::int32_t H2 = 0;
    TTensionCheck check;
};

struct TGoverningOfSpan {
    TGoverningChoice choice;
    TConductorState initial; // the governing state at its allowed tension
    std::vector<TGuarded<TDesignStateCheck>> checks;
};

// The governing state of the span of the inputs and the direct check of the choice.
TGoverningOfSpan ComputeGoverningOfSpan(const TLineInputs& inputs, const TDesignStates& states,
                                        const TCriticalSpans& spans);

// The allowed tension of a row under Q1 at the temperature T: that of the lowest temperature
// or of the mean annual temperature at their own temperatures (the smaller where they meet);
// elsewhere no design state sets one, and only a tension above the largest allowed tension of
// the states is marked (with the default conditions A*sigma, as the window's table marks).
double AllowedTensionAt(const TDesignStates& states, double T);

struct TSectionRow {
    TStringingRow row;
    double stress = 0.0; // H2/A
    TTensionCheck check; // against AllowedTensionAt of the row's temperature
};

// Both states of the largest sag in the reduced span, and each span's catenary sag at their
// tensions.
struct TSectionLargestSag {
    TLargestSag inReducedSpan;
    std::vector<TCatenarySag> highest;
    std::vector<TCatenarySag> iceWithoutWind;
};

struct TSectionMethod {
    std::vector<double> spans;
    TGuarded<TReducedSpan> reduced;
    std::optional<TGoverningOfSpan> governing; // in the reduced span
    std::vector<int> temperatures;
    std::vector<TGuarded<TSectionRow>> rows;
    std::optional<TGuarded<TSectionLargestSag>> largestSag;
};

struct TDesignMethodFigures {
    TGuarded<TDesignStates> states;
    TGuarded<TSpecificLoads> specificLoads;    // with the states
    TGuarded<TCriticalSpans> criticalSpans;    // with the states
    std::optional<TGoverningOfSpan> governing; // with the critical spans
    // With the governing state: the table from it, each row with its check.
    std::vector<TSagTensionRow> rows;
    std::optional<TGuarded<TLargestSag>> largestSag;
    std::optional<TGuarded<double>> criticalTemperature; // with the largest sag
    std::optional<TSectionMethod> section;               // with the spans of a section
    // With the height and the clearance: every span in both states of the largest sag. The
    // table's rows add none: under Q1 the sag grows with the temperature up to the highest.
    std::optional<TGuarded<TSpanClearance>> clearance;
};

// The options must be usable (CheckFigureOptions).
TDesignMethodFigures ComputeDesignMethodFigures(const TLineInputs& inputs,
                                                const TLineResults& results,
                                                const TFigureOptions& options,
                                                const TDesignConditions& conditions);
