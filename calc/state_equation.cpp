#include "calc/state_equation.h"

#include "calc/exact_square_term.h"
#include "platform/extended.h"

#include <cmath>

TStateEquationTerms ComputeStateEquationTerms(const TLineInputs& in, const TConductorState& first,
                                              double T2) {
    const Extended L = in.L, alfa = in.alfa, H1 = first.H, q1 = first.q;
    const Extended EA = Extended(in.E) * in.A;
    TStateEquationTerms terms;
    terms.term1 = RoundToDouble(q1 * q1 * EA * (L * L) / (H1 * H1 * 24));
    terms.term2 = RoundToDouble(EA * alfa * (Extended(T2) - first.T) - H1);
    return terms;
}

TStateEquation BuildStateEquation(const TLineInputs& in, const TConductorState& first, double T2,
                                  double q2) {
    const TStateEquationTerms terms = ComputeStateEquationTerms(in, first, T2);
    const Extended L = in.L;
    const Extended EA = Extended(in.E) * in.A;
    TStateEquation equation;
    equation.B = RoundToDouble(Extended(q2) * q2 * EA * (L * L) / 24);
    equation.K = RoundToDouble(Extended(terms.term1) + terms.term2);
    return equation;
}

TStateEquationTerms ComputeStateEquationTerms(const TLineInputs& in, const TLineLoads& loads,
                                              double T1, double q1, double T2) {
    return ComputeStateEquationTerms(in, {T1, q1, loads.H1}, T2);
}

TStateEquation BuildStateEquation(const TLineInputs& in, const TLineLoads& loads, double T1,
                                  double q1, double T2, double q2) {
    return BuildStateEquation(in, {T1, q1, loads.H1}, T2, q2);
}

// Below H < 2^17 the cube H^3 < 2^51 and the square H^2 < 2^34 are whole numbers that a
// double holds exactly; every argument below rests on it.
static_assert(TensionScanLimit >= 0 && TensionScanLimit < (1 << 17));

namespace {

// One step of the scan as written: f at H in extended arithmetic with every store.
double StepValueAt(double H, Extended K, Extended B) {
    const Extended x = H;
    const double cube = RoundToDouble(x * x * x);
    const double squareTerm = RoundToDouble(x * x * K);
    return RoundToDouble(Extended(cube) + squareTerm - B);
}

double StepValue(std::int32_t H, Extended K, Extended B) {
    return StepValueAt(static_cast<double>(H), K, B);
}

bool StepStops(std::int32_t H, Extended K, Extended B) {
    return StepValue(H, K, B) > 0.0;
}

std::int32_t StepByStepFrom(std::int32_t first, Extended K, Extended B) {
    for (std::int32_t H = first; H <= TensionScanLimit; ++H)
        if (StepStops(H, K, B))
            return H;
    return TensionScanLimit + 1;
}

// The smallest extended value whose store to a double overflows: 2^1024 - 2^970, half way
// from the largest double to 2^1024, where ties go to the even 2^1024.
constexpr Extended StoreOverflowBound = Extended::FromBits(0x43FE, 0xFFFF'FFFF'FFFF'FC00);

// Whether a store of the step at H overflows: the same values as StepStops, each compared
// with StoreOverflowBound where StepStops stores it.
bool StepOverflows(std::int32_t H, Extended K, Extended B) {
    const Extended x = static_cast<double>(H);
    const auto cube = static_cast<double>(std::int64_t{H} * H * H);
    const Extended exactSquareTerm = x * x * K;
    if (!(Abs(exactSquareTerm) < StoreOverflowBound))
        return true;
    const Extended f = Extended(cube) + RoundToDouble(exactSquareTerm) - B;
    return !(Abs(f) < StoreOverflowBound);
}

// The scan's f at H in plain doubles, at an eighth of its size so that no value overflows
// where no store of the step does.
struct TRoughStep {
    double value;  // t/8, t = ((c + r) - B) rounded at each operation, r = H^2 * K rounded
    double margin; // |t/8| exceeds it only where t has the sign of the exact f
};

TRoughStep RoughStep(std::int32_t H, double eighthK, double eighthB) {
    const std::int64_t square = std::int64_t{H} * H;
    const double squareTerm = static_cast<double>(square) * eighthK;
    const double sum = static_cast<double>(square * H) * 0.125 + squareTerm;
    const double value = sum - eighthB;
    return {value, 0x1.01p-52 * std::fabs(squareTerm) + 0x1.01p-53 * std::fabs(sum) +
                       0x1.01p-53 * std::fabs(value)};
}

} // namespace

double TensionScanValue(const TStateEquation& equation, std::int32_t H) {
    return StepValue(H, equation.K, equation.B);
}

double CubicValueAt(const TStateEquation& equation, double H) {
    return StepValueAt(H, equation.K, equation.B);
}

std::int32_t FindTensionStepByStep(const TStateEquation& equation) {
    return StepByStepFrom(0, equation.K, equation.B);
}

// The same whole number, or the same fault at the same step, by cheaper exact means.
//
// Notation. For a whole number H in 1..TensionScanLimit: c = H^3 and n = H^2, exact in
// doubles; q the stored square term, the double of n*K rounded to 64 bits and then to 53;
// D = c + q - B exact. The step stops when f > 0, and f > 0 exactly when s = c + q rounded
// to extended exceeds B: both are whole multiples of 2^-1074 (q and B are doubles, c is
// whole, and rounding to 64 bits keeps a multiple of 2^-1074 so: where the 64-bit grid is
// finer, the value fits in 64 bits already), so s - B is zero or at least 2^-1074 in
// magnitude, and rounded to extended and to a double it keeps its sign or stays zero. So
// - D < 0 means no stop: rounding is monotone and B fits in 64 bits, so s <= B;
// - D > 2^-64 |c + q| means a stop: s lies within 2^-64 |c + q| of c + q.
// The real cubic g(h) = h^3 + K h^2 - B gives D = g(H) + (q - n K), and two roundings put q
// within E(H) = 2^-53 (1 + 2^-10) |K| H^2 + 2^-1075 of n K (2^-1075 where q is subnormal).
//
// 1. H = 0 is stepped as written: f = -B, so a negative B stops there. The step raises when
//    K or B is not finite (0 * K or -B is not finite); from here on K and B are finite and
//    B >= 0 (or -0).
// 2. Faults. An overflowing store makes the step raise. The square term's store overflows
//    at the H where |n K| rounded to 64 bits reaches StoreOverflowBound, and at every later
//    H, as |n K| grows with H. f's store can overflow only for K < 0 (for K >= 0, B >= 0,
//    0 <= s <= the largest double): it needs |q| >= 2^969, where c lies below half a 64-bit
//    unit of q and s = q, so f is q - B rounded and falls as q falls with H. So the steps
//    that overflow are all those from a first one F on: with S = c + |n K| + |B| at the last
//    H at most 2^1022 none does (every value of a step stays below 2^1023 (1 + 2^-50)),
//    otherwise StepOverflows at the last H decides, and a bisection with it finds F. The
//    steps before F do not raise, and from F on the scan runs as written: it raises at F.
// 3. The rough step: t = ((c + r) - B) in doubles, r = n K rounded, each computed at an
//    eighth (exact, except that values below 2^-1019 lose less than 2^-1040 in all; the
//    slack of 2^-8 in the margin is at least 2^-65 for H >= 1, where |r| + |c + r| >= 1/2,
//    and covers that and the margin's own roundings). With u = c + r rounded:
//    |r - q| <= 2^-52 |r| (neighbouring doubles, or equal), |u - (c + r)| <= 2^-53 |u| and
//    |t - (u - B)| <= 2^-53 |t|, so the margin m = 2^-52 (1 + 2^-8) |r| + 2^-53 (1 + 2^-8)
//    (|u| + |t|) bounds |t - D| with room for the 2^-64 |c + q| of a stop: t > m means a
//    stop, t < -m no stop. Moreover t < -m means that g + E is negative at H:
//    |t - g(H)| <= 2^-53 (1 + 2^-52) |r| + 2^-53 (|u| + |t|) and E(H) <= 2^-53 (1 + 2^-9) |r|.
//    An infinity or a NaN among them fails both tests.
// 4. The pieces. g + E = h^3 + K' h^2 - B + 2^-1075 with K' = K (1 -+ 2^-53 (1 + 2^-10))
//    grows on h >= 0 for K >= 0, and for K < 0 falls up to -2K'/3 and grows after it.
//    - For K < 0 every H from 1 to p = -2K/3 (rounded, within 2^-53) gives D < 0:
//      D <= H^2 (H - |K| (1 - 2^-52)) + 2^-1075 - B < -|K| H^2 / 4 + 2^-1075 < 0.
//    - On the growing piece, from the first whole number above p (above -2K'/3 too), one H
//      with t < -m proves that no whole number of the piece up to it stops: g + E, and so
//      D, is negative there.
// 5. So the scan skips the falling piece, finds by bisection on the growing piece a whole
//    number with t < -m followed by one without (or none without up to F - 1), skips up to
//    it, and from there decides each step by its rough value or, where the margin cannot,
//    exactly: with K zero or SmallestShortcutK <= |K| <= LargestShortcutK by one 128-bit
//    product and one extended addition (ExactSquareTerm), otherwise as written. None of
//    these steps raises: they come before F.
std::int32_t FindTension(const TStateEquation& equation) {
    const double K = equation.K, B = equation.B;
    const Extended extendedK = K, extendedB = B;
    if (StepStops(0, extendedK, extendedB))
        return 0;
    if (!std::isfinite(K) || !std::isfinite(B)) // not reached: step 0 raised
        return StepByStepFrom(1, extendedK, extendedB);

    constexpr std::int32_t Last = TensionScanLimit;
    std::int32_t firstOverflow = Last + 1;
    const double lastSize = static_cast<double>(std::int64_t{Last} * Last * Last) +
                            std::fabs(K) * (static_cast<double>(Last) * Last) + std::fabs(B);
    if (!(lastSize <= 0x1p1022) && StepOverflows(Last, extendedK, extendedB)) {
        std::int32_t low = 0; // does not overflow
        firstOverflow = Last;
        while (firstOverflow - low > 1) {
            const std::int32_t middle = low + (firstOverflow - low) / 2;
            (StepOverflows(middle, extendedK, extendedB) ? firstOverflow : low) = middle;
        }
    }
    const std::int32_t lastSafe = firstOverflow - 1;

    const double eighthK = K * 0.125, eighthB = B * 0.125;
    auto certainlyBelow = [&](std::int32_t H) {
        const TRoughStep rough = RoughStep(H, eighthK, eighthB);
        return rough.value < -rough.margin;
    };
    const double fallingEnd = -2 * K / 3;
    std::int32_t H = 1;
    if (fallingEnd >= lastSafe)
        H = lastSafe + 1;
    else if (fallingEnd >= 1)
        H = static_cast<std::int32_t>(fallingEnd) + 1;
    if (H <= lastSafe) {
        if (certainlyBelow(lastSafe)) {
            H = lastSafe + 1;
        } else {
            std::int32_t below = H - 1; // t < -m here, or nothing of the piece skipped
            std::int32_t notBelow = lastSafe;
            while (notBelow - below > 1) {
                const std::int32_t middle = below + (notBelow - below) / 2;
                (certainlyBelow(middle) ? below : notBelow) = middle;
            }
            H = below + 1;
        }
    }

    const bool exactProduct =
        K == 0 || (std::fabs(K) >= SmallestShortcutK && std::fabs(K) <= LargestShortcutK);
    for (; H <= lastSafe; ++H) {
        const TRoughStep rough = RoughStep(H, eighthK, eighthB);
        if (rough.value > rough.margin)
            return H;
        if (rough.value < -rough.margin)
            continue;
        const std::int64_t square = std::int64_t{H} * H;
        if (exactProduct ? Extended(static_cast<double>(square * H)) +
                                   ExactSquareTerm(static_cast<std::uint64_t>(square), K) >
                               extendedB
                         : StepStops(H, extendedK, extendedB))
            return H;
    }
    return StepByStepFrom(firstOverflow, extendedK, extendedB);
}
