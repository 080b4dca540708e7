#include "report/drawing_scale.h"

#include "report/markup.h"
#include "report/readable_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Mantissas[] = {1, 2, 5};

// 10 to the power e, each factor exact up to 10^27.
Extended PowerOfTen(int e) {
    Extended power = 1;
    for (int i = 0; i < (e < 0 ? -e : e); ++i)
        power = power * 10;
    return e < 0 ? Extended(1) / power : power;
}

// The exponent of the power of ten at or below x, counted in doubles.
int DecimalExponent(double x) {
    return static_cast<int>(std::floor(std::log10(x)));
}

} // namespace

// Compared as a ratio, so that a round number beyond the double range is never stored.
Extended RoundNumberAtLeast(double x) {
    for (int e = DecimalExponent(x) - 1;; ++e)
        for (int m : Mantissas) {
            const Extended candidate = m * PowerOfTen(e);
            if (RoundToDouble(candidate / x) >= 1.0)
                return candidate;
        }
}

Extended RoundNumberAtMost(double x) {
    for (int e = DecimalExponent(x) + 1;; --e)
        for (int i = 2; i >= 0; --i) {
            const Extended candidate = Mantissas[i] * PowerOfTen(e);
            if (RoundToDouble(candidate / x) <= 1.0)
                return candidate;
        }
}

TRuler RulerFor(double lo, double hi, int parts, double leastStep) {
    TRuler ruler;
    ruler.step =
        RoundNumberAtLeast(std::max(RoundToDouble((Extended(hi) - lo) / parts), leastStep));
    const double firstIndex = std::floor(RoundToDouble(Extended(lo) / ruler.step));
    const double lastIndex = std::ceil(RoundToDouble(Extended(hi) / ruler.step));
    ruler.first = Extended(firstIndex) * ruler.step;
    ruler.last = Extended(lastIndex) * ruler.step;
    ruler.ticks = static_cast<int>(lastIndex - firstIndex);
    return ruler;
}

std::string RulerLabel(Extended value, char mark) {
    return TrueMinus(Number(value, mark));
}
