// The two states of the largest sag, from the governing state: the highest temperature under
// the conductor's own weight Q1, and the ice without wind under Qvert at the ice temperature;
// and the critical temperature, at which the sag under Q1 equals that of the ice without wind.
#pragma once

#include "calc/catenary_sag.h"
#include "calc/design_states.h"
#include "calc/sag_tension.h"

#include <cstdint>

enum class TLargestSagState { HighestTemperature, IceWithoutWind };

struct TLargestSag {
    TSagTensionState highest;        // under Q1 at the highest temperature
    TSagTensionState iceWithoutWind; // under Qvert at the ice temperature
    TCatenarySag highestCatenary;
    TCatenarySag iceCatenary;
    TLargestSagState larger = TLargestSagState::HighestTemperature; // by the catenary sags
};

// Both states in the span of the inputs from the initial state; a fault raises its error.
TLargestSag ComputeLargestSag(const TLineInputs& inputs, const TLineLoads& loads,
                              const TDesignConditions& conditions, const TConductorState& initial);

// t_k = t_ice + H3*(1 - Q1/Qvert)/(alfa*E*A) in one line, H3 the tension of the ice without
// wind; without ice Qvert = Q1 and t_k = t_ice.
double ComputeCriticalTemperature(const TLineInputs& inputs, const TLineLoads& loads,
                                  double iceTemperature, std::int32_t H3);
