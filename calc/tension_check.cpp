/*
 * Evaluates the cubic at the allowed tension first and weighs it against the margin of rounding;
 * the scan's H2 only decides between the two verdicts that remain.
 */
#include "calc/tension_check.h"

#include "platform/extended.h"

namespace {

constexpr double RoundingBound = 0x1p-50;

} // namespace

TTensionCheck CheckTension(const TStateEquationTerms& terms, const TStateEquation& equation,
                           std::int32_t H2, double allowedH) {
    const Extended H = Abs(Extended(allowedH));
    TTensionCheck check;
    check.allowedH = allowedH;
    check.fAtAllowed = CubicValueAt(equation, allowedH);
    check.margin = RoundToDouble(
        Extended(RoundingBound) *
        (H * H * H +
         H * H *
             (Abs(Extended(terms.term1)) + Abs(Extended(terms.term2)) + Abs(Extended(equation.K))) +
         Abs(Extended(equation.B))));
    // With allowedH 1000.5, H2 1001 and f not below -margin, the result is ScanStep.
    check.verdict = check.fAtAllowed < -check.margin ? TTensionVerdict::Overstressed
                    : H2 > allowedH                  ? TTensionVerdict::ScanStep
                                                     : TTensionVerdict::Within;
    return check;
}
