/*
 * Finds the span at which two states reach the same allowed tension, then names the governing
 * state by comparing the line's span with it, taking both temperatures from the first design case.
 */
#include "calc/critical_span.h"

#include "calc/calculation_run.h"
#include "platform/extended.h"

namespace {

// Case 1 goes from the lowest temperature under Q1 to the ice state under Q2.
constexpr TDesignCase Extremes = DesignCases[0];
// ComputeCriticalSpan passes Q1 and Q2 by name, so a changed first case must stop the build rather
// than pair its temperatures with other loads.
static_assert(Extremes.FirstLoad == TLoadSource::Q1 && Extremes.SecondLoad == TLoadSource::Q2);

} // namespace

double IceStateTemperature() {
    return Extremes.SecondTemperature;
}

double LowestTemperature() {
    return Extremes.FirstTemperature;
}

TEqualTensionSpan ComputeEqualTensionSpan(double alfa, double ta, double qa, double tb, double qb,
                                          double H) {
    TEqualTensionSpan span;
    span.temperatureTerm = RoundToDouble(Extended(24) * alfa * (Extended(tb) - ta));
    span.loadTerm = RoundToDouble(Extended(qb) * qb - Extended(qa) * qa);
    // Leaving here avoids a division by zero for equal loads; ratio stays 0 and span empty.
    if (span.loadTerm <= 0.0)
        return span;
    span.ratio = RoundToDouble(Extended(span.temperatureTerm) / span.loadTerm);
    // A negative ratio has no real root, while a zero ratio goes on and gives a span of 0.
    if (span.ratio < 0.0)
        return span;
    span.span = RoundToDouble(Extended(H) * SquareRoot(span.ratio));
    return span;
}

TCriticalSpan ComputeCriticalSpan(const TLineInputs& in, const TLineLoads& loads) {
    const TEqualTensionSpan lines = ComputeEqualTensionSpan(
        in.alfa, LowestTemperature(), in.Q1, IceStateTemperature(), loads.Q2, loads.H1);
    TCriticalSpan span;
    span.temperatureTerm = lines.temperatureTerm;
    span.loadTerm = lines.loadTerm;
    span.ratio = lines.ratio;
    span.Lcr = lines.span;
    // This test comes first because Lcr is empty here too; after it, an empty Lcr can only mean a
    // negative ratio.
    if (span.loadTerm <= 0.0) {
        span.governing = TGoverningState::LowestTemperature;
        return span;
    }
    if (!span.Lcr) {
        span.governing = TGoverningState::IceState;
        return span;
    }
    // The sign of L is dropped, so -250 compares as 250.
    const double L = in.L < 0 ? -in.L : in.L;
    span.governing = L > *span.Lcr   ? TGoverningState::IceState
                     : L < *span.Lcr ? TGoverningState::LowestTemperature
                                     : TGoverningState::Both;
    return span;
}

bool ExceedsAllowedTension(std::int32_t H2, double H1) {
    return H2 > H1;
}
