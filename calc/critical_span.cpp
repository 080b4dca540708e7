/*
 * Decides which of two states governs by comparing the span with a critical one, returning early
 * with Lcr empty where no real critical span exists.
 */
#include "calc/critical_span.h"

#include "calc/calculation_run.h"
#include "platform/extended.h"

namespace {

// Case 1 goes from the lowest temperature under Q1 to the ice state under Q2.
constexpr TDesignCase Extremes = DesignCases[0];
// The load term below is written for these two loads, so changing them in case 1 stops the build.
static_assert(Extremes.FirstLoad == TLoadSource::Q1 && Extremes.SecondLoad == TLoadSource::Q2);

} // namespace

double IceStateTemperature() {
    return Extremes.SecondTemperature;
}

double LowestTemperature() {
    return Extremes.FirstTemperature;
}

TCriticalSpan ComputeCriticalSpan(const TLineInputs& in, const TLineLoads& loads) {
    const Extended Q1 = in.Q1, Q2 = loads.Q2;
    TCriticalSpan span;
    // With alfa 0.0000192 this is 24*0.0000192*35 = 0.016128.
    span.temperatureTerm = RoundToDouble(Extended(24) * in.alfa *
                                         (Extended(IceStateTemperature()) - LowestTemperature()));
    span.loadTerm = RoundToDouble(Q2 * Q2 - Q1 * Q1);
    // Including zero here also keeps the division below from dividing by zero.
    if (span.loadTerm <= 0.0) {
        span.governing = TGoverningState::LowestTemperature;
        return span;
    }
    span.ratio = RoundToDouble(Extended(span.temperatureTerm) / span.loadTerm);
    // The load term is positive here, so returning now keeps a negative ratio out of the square
    // root.
    if (span.ratio < 0.0) {
        span.governing = TGoverningState::IceState;
        return span;
    }
    span.Lcr = RoundToDouble(Extended(loads.H1) * SquareRoot(span.ratio));
    const double L = in.L < 0 ? -in.L : in.L;
    span.governing = L > *span.Lcr   ? TGoverningState::IceState
                     : L < *span.Lcr ? TGoverningState::LowestTemperature
                                     : TGoverningState::Both;
    return span;
}

bool ExceedsAllowedTension(std::int32_t H2, double H1) {
    // A tension equal to H1 does not exceed it.
    return H2 > H1;
}
