// The critical span: the span at which the allowed tension H1 is reached both in the ice state
// (-5 degrees under the full load Q2) and at the lowest temperature (-40 degrees under the
// conductor's own weight Q1), the two first states of the design cases. Above it the ice state
// governs, below it the lowest temperature.
#pragma once

#include "calc/line_loads.h"

#include <cstdint>
#include <optional>

enum class TGoverningState {
    IceState,          // the cases as computed hold: no tension above H1
    LowestTemperature, // the tensions at low temperatures exceed H1
    Both,              // the span is the critical span itself
};

struct TCriticalSpan {
    double temperatureTerm = 0.0; // 24*alfa*(T_ice - T_min), T_ice - T_min = 35 degrees
    double loadTerm = 0.0;        // Q2^2 - Q1^2
    double ratio = 0.0;           // temperatureTerm/loadTerm, when loadTerm is positive
    std::optional<double> Lcr;    // H1*sqrt(ratio), when it is a real span
    TGoverningState governing = TGoverningState::IceState;
};

// The critical span of two states a and b hung at one allowed tension H:
// L = H*sqrt(24*alfa*(tb - ta)/(qb^2 - qa^2)), each line stored. Only for qb^2 - qa^2 above
// zero is there a ratio, and only for a ratio not below zero a span.
struct TEqualTensionSpan {
    double temperatureTerm = 0.0; // 24*alfa*(tb - ta)
    double loadTerm = 0.0;        // qb^2 - qa^2
    double ratio = 0.0;           // temperatureTerm/loadTerm
    std::optional<double> span;   // H*sqrt(ratio)
};
TEqualTensionSpan ComputeEqualTensionSpan(double alfa, double ta, double qa, double tb, double qb,
                                          double H);

// The temperatures of the two states compared: the ice state and the lowest temperature.
double IceStateTemperature();
double LowestTemperature();

// Each line in extended arithmetic, stored to a double; a fault raises at its line. Without a
// real critical span (Q2^2 <= Q1^2: the lowest temperature governs; a negative alfa: the ice
// state governs) Lcr is empty.
TCriticalSpan ComputeCriticalSpan(const TLineInputs& inputs, const TLineLoads& loads);

// A tension that exceeds the allowed one.
bool ExceedsAllowedTension(std::int32_t H2, double H1);
