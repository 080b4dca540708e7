/*
 * Reduces a section's spans to one equivalent span, solves the state equation there once, and
 * turns the single tension found into a sag for each real span.
 */
#include "calc/anchor_section.h"

#include "calc/sag_and_length.h"
#include "calc/sag_tension.h"

TReducedSpan ComputeReducedSpan(const std::vector<double>& spans) {
    Extended cubes = 0, lengths = 0;
    for (const double span : spans) {
        cubes = cubes + Extended(span) * span * span;
        lengths = lengths + span;
    }
    TReducedSpan reduced;
    reduced.sumOfCubes = RoundToDouble(cubes);
    reduced.sumOfSpans = RoundToDouble(lengths);
    // The quotient takes the two stored doubles, not the extended sums: spans of 100 and 200 give
    // 9000000/300 = 30000 and a reduced span of about 173.2.
    reduced.Lred = RoundToDouble(SquareRoot(Extended(reduced.sumOfCubes) / reduced.sumOfSpans));
    return reduced;
}

TStringingRow ComputeStringingRow(const TLineInputs& inputs, const TLineLoads& loads, double Lred,
                                  const std::vector<double>& spans, double T) {
    return ComputeStringingRow(inputs, SagTensionInitialState(inputs, loads), Lred, spans, T,
                               SagTensionLoad(inputs, loads));
}

TStringingRow ComputeStringingRow(const TLineInputs& inputs, const TConductorState& initial,
                                  double Lred, const std::vector<double>& spans, double T,
                                  double q) {
    TLineInputs section = inputs;
    // Only the copy takes the reduced span, so the caller's inputs keep their own L.
    section.L = Lred;
    const TSagTensionState state = ComputeSagTensionState(section, initial, T, q);
    TStringingRow row;
    row.equation = state.equation;
    row.H2 = state.H2;
    for (const double span : spans)
        row.sags.push_back(SpanSag(span, q, row.H2));
    return row;
}
