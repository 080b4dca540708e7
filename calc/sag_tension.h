// The conductor of the design cases brought to any temperature: the rows of a sag-tension
// table. Each state starts from the first state of the second design case, the full load Q2
// at -5 degrees at the tension H1, and ends under the conductor's own weight Q1 at the
// temperature T, exactly as that case does; so the states at 15 and 40 degrees are the second
// states of cases 2 and 4.
#pragma once

#include "calc/line_loads.h"
#include "calc/state_equation.h"

#include <cstdint>

struct TSagTensionState {
    TStateEquation equation;
    std::int32_t H2 = 0;
    double Sag = 0.0;
};

// The design case whose second state is the state at the temperature T (2 at 15 degrees, 4 at
// 40), or 0 when there is none.
int DesignCaseAt(double T);

// The load of the conductor in the states of the table: its own weight Q1.
double SagTensionLoad(const TLineInputs& inputs, const TLineLoads& loads);

// The stress in the conductor at the tension H2: H2/A.
double ComputeStress(const TLineInputs& inputs, std::int32_t H2);

// The state equation, tension and sag at the temperature T; a fault raises its error.
TSagTensionState ComputeSagTensionState(const TLineInputs& inputs, const TLineLoads& loads,
                                        double T);

// The first state of the table's rows: the first state of case 2, Q2 at -5 degrees at H1.
TConductorState SagTensionInitialState(const TLineInputs& inputs, const TLineLoads& loads);

// The same from any initial state to the temperature T under the load q.
TSagTensionState ComputeSagTensionState(const TLineInputs& inputs, const TConductorState& initial,
                                        double T, double q);
