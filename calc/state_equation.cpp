#include "calc/state_equation.h"

#include "calc/exact_square_term.h"
#include "platform/extended.h"

#include <cmath>

TStateEquation BuildStateEquation(const TLineInputs& in, const TLineLoads& loads, double T1,
                                  double q1, double T2, double q2) {
    const Extended L = in.L, alfa = in.alfa, H1 = loads.H1;
    const Extended EA = Extended(in.E) * in.A;
    const double term1 = RoundToDouble(Extended(q1) * q1 * EA * (L * L) / (H1 * H1 * 24));
    const double term2 = RoundToDouble(EA * alfa * (Extended(T2) - T1) - H1);
    TStateEquation equation;
    equation.B = RoundToDouble(Extended(q2) * q2 * EA * (L * L) / 24);
    equation.K = RoundToDouble(Extended(term1) + term2);
    return equation;
}

std::int32_t FindTensionStepByStep(const TStateEquation& equation) {
    const Extended K = equation.K, B = equation.B;
    for (std::int32_t H = 0; H <= TensionScanLimit; ++H) {
        const Extended x = static_cast<double>(H);
        const double cube = RoundToDouble(x * x * x);
        const double squareTerm = RoundToDouble(x * x * K);
        const double f = RoundToDouble(Extended(cube) + squareTerm - B);
        if (f > 0.0)
            return H;
    }
    return TensionScanLimit + 1;
}

bool ScanShortcutHolds(const TStateEquation& equation) {
    const double K = std::fabs(equation.K);
    return (K == 0 || (K >= SmallestShortcutK && K <= LargestShortcutK)) &&
           std::fabs(equation.B) <= LargestShortcutB;
}

// The same steps by cheaper exact means, while K and B lie in the shortcut's range.
//
// Each step as written, and what holds for H <= 100000 < 2^17 in that range:
// - x*x < 2^34 and x*x*x < 2^51 are whole numbers that a double holds exactly: the cube is
//   c = H^3 itself, and the square term is q = ExactSquareTerm(H^2, K).
// - Nothing faults: |q| <= 2^34 * 2^960 and |c + q - B| < 2^1001 stay far below the largest
//   double, so neither store overflows.
// - f > 0 exactly when s = c + q rounded to extended exceeds B. Both s and B are whole
//   multiples of 2^-1074 (q and B are doubles, c is whole, and rounding to 64 bits keeps a
//   multiple of 2^-1074 so: where the 64-bit grid is finer, the value fits in 64 bits
//   already). So s - B is zero or at least 2^-1074 in magnitude; rounded to extended and
//   then to a double it stays zero, or keeps its sign and a magnitude of at least the
//   smallest subnormal double.
// - Most steps are decided in plain double arithmetic first, from the rough square term
//   r = H^2 * K and the rough value t = (c + r) - B, each rounded to a double (or finer).
//   |r - q| < 2^-51 |r|, and the two roundings of t add less than 2^-51 S, S = c + |r| + |B|,
//   so t lies within 2^-50 S of the exact c + q - B. If c + q exceeds B by more than
//   2^-62 S >= 2 units of B in the last of 64 places, s exceeds B; if c + q <= B, s <= B.
//   So t > 2^-48 S means f > 0 and t < -2^-48 S means f <= 0; only in between is s formed.
std::int32_t FindTension(const TStateEquation& equation) {
    if (!ScanShortcutHolds(equation))
        return FindTensionStepByStep(equation);
    const double K = equation.K, B = equation.B;
    const Extended extendedB = B;
    for (std::int32_t H = 0; H <= TensionScanLimit; ++H) {
        const std::int64_t square = std::int64_t{H} * H;
        const auto cube = static_cast<double>(square * H);
        const double roughSquareTerm = static_cast<double>(square) * K;
        const double rough = cube + roughSquareTerm - B;
        const double margin = (cube + std::fabs(roughSquareTerm) + std::fabs(B)) * 0x1p-48;
        if (rough > margin)
            return H;
        if (rough >= -margin &&
            Extended(cube) + ExactSquareTerm(static_cast<std::uint64_t>(square), K) > extendedB)
            return H;
    }
    return TensionScanLimit + 1;
}
