#include "calc/catenary_sag.h"

namespace {

// cosh(711) - 1 is above the largest double; the series is not summed beyond it.
constexpr double LargestArgument = 711.0;

} // namespace

Extended CoshMinusOne(double x) {
    const Extended magnitude = x < 0 ? -x : x;
    if (magnitude > Extended(LargestArgument))
        return Extended(1.0e308) * 1.0e308; // overflows at its store, as cosh itself would
    const Extended square = magnitude * magnitude;
    Extended term = square / 2, sum = term;
    for (std::int32_t k = 2; term > sum * Extended(0x1p-66); ++k) {
        term = term * square / (Extended(2 * k - 1) * (2 * k));
        sum = sum + term;
    }
    return sum;
}

TCatenarySag ComputeCatenarySag(double span, double q, std::int32_t H) {
    const Extended L = span, tension = static_cast<double>(H);
    TCatenarySag catenary;
    catenary.argument = RoundToDouble(Extended(q) * L / (tension * 2));
    catenary.coshMinusOne = RoundToDouble(CoshMinusOne(catenary.argument));
    catenary.Sag = RoundToDouble(tension / q * catenary.coshMinusOne);
    return catenary;
}
