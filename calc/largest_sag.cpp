/*
 * Carries one initial state to two others, takes a catenary sag from the tension found in each,
 * and compares the two sags. The critical temperature is a separate closed formula whose tension
 * the caller supplies.
 */
#include "calc/largest_sag.h"

#include "platform/extended.h"

TLargestSag ComputeLargestSag(const TLineInputs& in, const TLineLoads& loads,
                              const TDesignConditions& conditions, const TConductorState& initial) {
    TLargestSag sag;
    sag.highest = ComputeSagTensionState(in, initial, conditions.highestTemperature, in.Q1);
    sag.iceWithoutWind =
        ComputeSagTensionState(in, initial, conditions.iceTemperature, loads.Qvert);
    // Each catenary must take the load under which its tension was solved.
    sag.highestCatenary = ComputeCatenarySag(in.L, in.Q1, sag.highest.H2);
    sag.iceCatenary = ComputeCatenarySag(in.L, loads.Qvert, sag.iceWithoutWind.H2);
    // Equal sags count as the highest temperature.
    sag.larger = sag.iceCatenary.Sag > sag.highestCatenary.Sag
                     ? TLargestSagState::IceWithoutWind
                     : TLargestSagState::HighestTemperature;
    return sag;
}

double ComputeCriticalTemperature(const TLineInputs& in, const TLineLoads& loads,
                                  double iceTemperature, std::int32_t H3) {
    const Extended tIce = iceTemperature, Q1 = in.Q1;
    const Extended H = static_cast<double>(H3);
    // With H3 = 1000, Q1/Qvert = 0.5 and alfa*E*A = 10 the result is tIce + 50.
    return RoundToDouble(tIce +
                         H * (Extended(1) - Q1 / loads.Qvert) / (Extended(in.alfa) * in.E * in.A));
}
