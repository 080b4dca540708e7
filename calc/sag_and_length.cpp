/*
 * Sag and conductor length, computed in extended arithmetic and rounded to a double once, at the
 * return.
 */
#include "calc/sag_and_length.h"

#include "platform/extended.h"

double ComputeSag(const TLineInputs& in, double q2, std::int32_t H2) {
    return SpanSag(in.L, q2, H2);
}

double SpanSag(double span, double q2, std::int32_t H2) {
    const Extended L = span;
    // FindTension returns at most 2^17, so 8 * H2 stays within 32 bits.
    const std::int32_t n = 8 * H2;
    return RoundToDouble(L * L * q2 / n);
}

double ComputeWireLength(const TLineInputs& in, double Sag) {
    const Extended L = in.L;
    return RoundToDouble((Extended(Sag) * Sag * 8 / (L * L * 3) + 1) * L);
}
