// The sag of the conductor as the catenary it truly hangs in, beside the parabola of the design
// cases: f = H/q*(cosh(q*L/(2*H)) - 1), which the parabola L*L*q/(8*H) approaches for a
// shallow span and underestimates as the span grows.
#pragma once

#include "platform/extended.h"

#include <cstdint>

struct TCatenarySag {
    double argument = 0.0;     // x = q*L/(2*H)
    double coshMinusOne = 0.0; // cosh(x) - 1
    double Sag = 0.0;          // H/q*(cosh(x) - 1)
};

// cosh(x) - 1 in extended arithmetic from its series x^2/2! + x^4/4! + ..., whose terms are all
// positive, so that a shallow span loses no digits; beyond |x| = 711 the value is past the
// double range and the store raises EOverflow.
Extended CoshMinusOne(double x);

// Each line in extended arithmetic, stored to a double; H = 0 divides by zero.
TCatenarySag ComputeCatenarySag(double span, double q, std::int32_t H);
