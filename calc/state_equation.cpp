#include "calc/state_equation.h"

#include "calc/exact_square_term.h"
#include "platform/extended.h"

#include <cmath>

TStateEquationTerms ComputeStateEquationTerms(const TLineInputs& in, const TLineLoads& loads,
                                              double T1, double q1, double T2) {
    const Extended L = in.L, alfa = in.alfa, H1 = loads.H1;
    const Extended EA = Extended(in.E) * in.A;
    TStateEquationTerms terms;
    terms.term1 = RoundToDouble(Extended(q1) * q1 * EA * (L * L) / (H1 * H1 * 24));
    terms.term2 = RoundToDouble(EA * alfa * (Extended(T2) - T1) - H1);
    return terms;
}

TStateEquation BuildStateEquation(const TLineInputs& in, const TLineLoads& loads, double T1,
                                  double q1, double T2, double q2) {
    const TStateEquationTerms terms = ComputeStateEquationTerms(in, loads, T1, q1, T2);
    const Extended L = in.L;
    const Extended EA = Extended(in.E) * in.A;
    TStateEquation equation;
    equation.B = RoundToDouble(Extended(q2) * q2 * EA * (L * L) / 24);
    equation.K = RoundToDouble(Extended(terms.term1) + terms.term2);
    return equation;
}

namespace {

// One step of the scan as written: f at H in extended arithmetic with every store.
double StepValue(std::int32_t H, Extended K, Extended B) {
    const Extended x = static_cast<double>(H);
    const double cube = RoundToDouble(x * x * x);
    const double squareTerm = RoundToDouble(x * x * K);
    return RoundToDouble(Extended(cube) + squareTerm - B);
}

bool StepStops(std::int32_t H, Extended K, Extended B) {
    return StepValue(H, K, B) > 0.0;
}

// Up to this size of the rough terms no store of a step can overflow.
constexpr double LargestRoughSize = 0x1p1020;

} // namespace

double TensionScanValue(const TStateEquation& equation, std::int32_t H) {
    return StepValue(H, equation.K, equation.B);
}

std::int32_t FindTensionStepByStep(const TStateEquation& equation) {
    for (std::int32_t H = 0; H <= TensionScanLimit; ++H)
        if (StepStops(H, equation.K, equation.B))
            return H;
    return TensionScanLimit + 1;
}

// The same steps by cheaper exact means. For H <= 100000 < 2^17:
// - x*x < 2^34 and x*x*x < 2^51 are whole numbers that a double holds exactly: the cube is
//   c = H^3 itself, and the stored square term q is the double of H^2 * K rounded to 64 bits
//   and then to 53.
// - With the rough square term r = H^2 * K and S = c + |r| + |B| (rounded to doubles), S at
//   most 2^1020 means that neither store of the step overflows: |q| and |c + q - B| stay
//   below 2^1021, far from the largest double.
// - f > 0 exactly when s = c + q rounded to extended exceeds B. Both s and B are whole
//   multiples of 2^-1074 (q and B are doubles, c is whole, and rounding to 64 bits keeps a
//   multiple of 2^-1074 so: where the 64-bit grid is finer, the value fits in 64 bits
//   already). So s - B is zero or at least 2^-1074 in magnitude; rounded to extended and
//   then to a double it stays zero, or keeps its sign and a magnitude of at least the
//   smallest subnormal double.
// - Most steps are decided in plain double arithmetic, from the rough value t = (c + r) - B
//   rounded to a double (or finer). |r - q| < 2^-51 |r| + 2^-1073 (the absolute part for
//   subnormal results), and the two roundings of t add less than 2^-51 S + 2^-1073, so for
//   H >= 1, where S >= 1, t lies within 2^-49 S of the exact c + q - B; for H = 0, t = -B
//   exactly. If c + q exceeds B by more than 2^-62 S >= 2 units of B in the last of 64
//   places, s exceeds B; if c + q <= B, s <= B. So t > 2^-48 S means f > 0 and
//   t < -2^-48 S means f <= 0.
// - Only in between, or when S is larger or not finite, is the step evaluated exactly:
//   with K zero or 2^-960 <= |K| <= 2^960 and S <= 2^1020 as one 128-bit product and one
//   extended addition (ExactSquareTerm), otherwise as written, with its faults.
std::int32_t FindTension(const TStateEquation& equation) {
    const double K = equation.K, B = equation.B;
    const bool exactProduct =
        K == 0 || (std::fabs(K) >= SmallestShortcutK && std::fabs(K) <= LargestShortcutK);
    const Extended extendedK = K, extendedB = B;
    for (std::int32_t H = 0; H <= TensionScanLimit; ++H) {
        const std::int64_t square = std::int64_t{H} * H;
        const auto cube = static_cast<double>(square * H);
        const double roughSquareTerm = static_cast<double>(square) * K;
        const double rough = cube + roughSquareTerm - B;
        const double size = cube + std::fabs(roughSquareTerm) + std::fabs(B);
        const bool storesFit = size <= LargestRoughSize; // false for an infinity or a NaN
        if (storesFit) {
            const double margin = size * 0x1p-48;
            if (rough > margin)
                return H;
            if (rough < -margin)
                continue;
        }
        if (storesFit && exactProduct
                ? Extended(cube) + ExactSquareTerm(static_cast<std::uint64_t>(square), K) >
                      extendedB
                : StepStops(H, extendedK, extendedB))
            return H;
    }
    return TensionScanLimit + 1;
}
