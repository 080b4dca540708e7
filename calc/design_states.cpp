/*
 * Turns the line's loads and the design conditions into the states that the critical spans
 * compare, each a temperature, a load and an allowed tension. ComputeDesignStates needs the wind
 * on the bare conductor first, since that can decide the largest load. Values are worked in
 * extended arithmetic and rounded to double when stored.
 */
#include "calc/design_states.h"

#include "platform/extended.h"

TBareWindLoads ComputeBareWindLoads(const TLineInputs& in, double P0) {
    TBareWindLoads wind;
    wind.Q4 = RoundToDouble(Extended(P0) * in.D);
    // Uses Q4 as stored, already rounded, not the extended product.
    wind.Q6 = RoundToDouble(SquareRoot(Extended(in.Q1) * in.Q1 + Extended(wind.Q4) * wind.Q4));
    return wind;
}

namespace {

// For q = 6 and A = 0.00015 m² the divisor is 150 mm² and the result 0.04.
double PerSquareMillimetre(double q, double A) {
    return RoundToDouble(Extended(q) / (Extended(A) * SquareMillimetresPerSquareMetre));
}

} // namespace

TSpecificLoads ComputeSpecificLoads(const TLineInputs& in, const TLineLoads& loads,
                                    const std::optional<TBareWindLoads>& bareWind) {
    TSpecificLoads gamma;
    gamma.gamma1 = PerSquareMillimetre(in.Q1, in.A);
    gamma.gamma2 = PerSquareMillimetre(loads.Qlda, in.A);
    gamma.gamma3 = PerSquareMillimetre(loads.Qvert, in.A);
    if (bareWind)
        gamma.gamma4 = PerSquareMillimetre(bareWind->Q4, in.A);
    gamma.gamma5 = PerSquareMillimetre(loads.Qgor, in.A);
    if (bareWind)
        gamma.gamma6 = PerSquareMillimetre(bareWind->Q6, in.A);
    gamma.gamma7 = PerSquareMillimetre(loads.Q2, in.A);
    return gamma;
}

TDesignStates ComputeDesignStates(const TLineInputs& in, const TLineLoads& loads,
                                  const TDesignConditions& conditions) {
    TDesignStates states;
    if (conditions.P0)
        states.bareWind = ComputeBareWindLoads(in, *conditions.P0);
    // On a tie Q2 stays. With Q1 = 10 and Q4 = 10, Q6 is about 14.14 and replaces a Q2 of 14 but
    // not one of 15. The ice temperature and H1 apply either way.
    const bool windWithoutIce = states.bareWind && states.bareWind->Q6 > loads.Q2;
    states.largestLoad = {
        TDesignStateKind::LargestLoad, windWithoutIce ? TDesignLoad::Q6 : TDesignLoad::Q2,
        conditions.iceTemperature, windWithoutIce ? states.bareWind->Q6 : loads.Q2, loads.H1};
    const double sigmaLowest = conditions.sigmaLowest.value_or(in.sigma);
    states.lowest = {TDesignStateKind::LowestTemperature, TDesignLoad::Q1,
                     conditions.lowestTemperature, in.Q1,
                     RoundToDouble(Extended(in.A) * sigmaLowest)};
    if (const auto& mean = conditions.meanAnnual)
        states.meanAnnual = {TDesignStateKind::MeanAnnual, TDesignLoad::Q1, mean->temperature,
                             in.Q1, RoundToDouble(Extended(in.A) * mean->sigma)};
    return states;
}

// Returns a reference into states, which must outlive it. Asking for an absent mean annual state
// throws std::bad_optional_access.
const TDesignState& DesignState(const TDesignStates& states, TDesignStateKind kind) {
    switch (kind) {
    case TDesignStateKind::LowestTemperature:
        return states.lowest;
    case TDesignStateKind::MeanAnnual:
        return states.meanAnnual.value();
    case TDesignStateKind::LargestLoad:
        break;
    }
    return states.largestLoad;
}
