/*
 * Uses the second design case as a template: its first state and second load stay fixed while the
 * final temperature varies. Both ways of computing a state meet in the last overload, which builds
 * the state equation, finds its tension and derives the sag from it.
 */
#include "calc/sag_tension.h"

#include "calc/calculation_run.h"
#include "calc/sag_and_length.h"
#include "platform/extended.h"

namespace {

// Case 2 goes from its first state to the conductor's own weight, and case 4 from the same
// state to the same load; the table varies only the temperature between them.
constexpr TDesignCase TableCase = DesignCases[1];
// Stops the build if an edit of DesignCases parts these two cases, since the row at 40 degrees
// would then no longer be case 4.
static_assert(TableCase.FirstTemperature == DesignCases[3].FirstTemperature &&
              TableCase.FirstLoad == DesignCases[3].FirstLoad &&
              TableCase.SecondLoad == DesignCases[3].SecondLoad);

} // namespace

int DesignCaseAt(double T) {
    for (std::size_t i = 0; i < DesignCases.size(); ++i) {
        const TDesignCase& design = DesignCases[i];
        // Temperature alone is not enough: a case with another first state or load is passed over.
        // The comparison is exact, so 15 gives 2 and 15.1 gives 0.
        if (design.FirstTemperature == TableCase.FirstTemperature &&
            design.FirstLoad == TableCase.FirstLoad && design.SecondLoad == TableCase.SecondLoad &&
            design.SecondTemperature == T)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

double SagTensionLoad(const TLineInputs& inputs, const TLineLoads& loads) {
    return CaseLoad(TableCase.SecondLoad, inputs, loads);
}

double ComputeStress(const TLineInputs& inputs, std::int32_t H2) {
    return RoundToDouble(Extended(static_cast<double>(H2)) / inputs.A);
}

TConductorState SagTensionInitialState(const TLineInputs& inputs, const TLineLoads& loads) {
    // The order is temperature, load, tension; all are numbers, so a swap could compile unnoticed.
    return {TableCase.FirstTemperature, CaseLoad(TableCase.FirstLoad, inputs, loads), loads.H1};
}

TSagTensionState ComputeSagTensionState(const TLineInputs& inputs, const TLineLoads& loads,
                                        double T) {
    return ComputeSagTensionState(inputs, SagTensionInitialState(inputs, loads), T,
                                  SagTensionLoad(inputs, loads));
}

TSagTensionState ComputeSagTensionState(const TLineInputs& inputs, const TConductorState& initial,
                                        double T, double q) {
    TSagTensionState state;
    state.equation = BuildStateEquation(inputs, initial, T, q);
    state.H2 = FindTension(state.equation);
    // The sag divides by the tension, so H2 must be found first: L = 100, q = 8 and H2 = 1000 give
    // 10000*8/8000 = 10.
    state.Sag = ComputeSag(inputs, q, state.H2);
    return state;
}
