// The sag of the conductor at mid-span and its length in the span, from a case's second
// state.
#pragma once

#include "calc/line_loads.h"

#include <cstdint>

// Sag at the tension H2 under the load q2: (L*L)*q2/(8*H2). H2 = 0 divides by zero.
double ComputeSag(const TLineInputs& inputs, double q2, std::int32_t H2);
// The same for a span of the given length: (span*span)*q2/(8*H2).
double SpanSag(double span, double q2, std::int32_t H2);

// L + 8*Sag^2/(3*L), evaluated from the stored Sag as ((Sag*Sag)*8/((L*L)*3) + 1)*L.
double ComputeWireLength(const TLineInputs& inputs, double Sag);
