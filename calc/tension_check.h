// Whether a tension found by the scan keeps within an allowed tension. The scan gives the
// smallest whole number at which the cubic is positive, so a tension one whole number above
// an allowed tension at which the cubic is not negative is the scan's step, not an overstress:
// the root itself lies at or below the allowed tension.
//
// The stored coefficients carry the roundings of their lines, so a root that lies exactly at
// the allowed tension (the governing state brought to its own temperature and load) gives an
// f there of either sign within a few units of the last place of its terms; only an f below
// that bound puts the root above the allowed tension.
#pragma once

#include "calc/state_equation.h"

#include <cstdint>

enum class TTensionVerdict {
    Within,       // H2 <= allowed
    ScanStep,     // H2 above the allowed tension, f(allowed) not below -margin
    Overstressed, // f(allowed) < -margin: the root lies above the allowed tension
};

struct TTensionCheck {
    double allowedH = 0.0;
    double fAtAllowed = 0.0; // the cubic at the allowed tension, by the scan's steps
    // 2^-50*(H^3 + H^2*(|term1| + |term2| + |K|) + |B|) at the allowed tension H: more than
    // the roundings of the coefficients and of f can move f.
    double margin = 0.0;
    TTensionVerdict verdict = TTensionVerdict::Within;
};

// f at the allowed tension in extended arithmetic with the scan's stores; a fault raises.
TTensionCheck CheckTension(const TStateEquationTerms& terms, const TStateEquation& equation,
                           std::int32_t H2, double allowedH);
