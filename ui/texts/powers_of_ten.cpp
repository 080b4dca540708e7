#include "ui/texts/powers_of_ten.h"

#include <cmath>

namespace {

// Beyond these the 512-step table has no entry.
constexpr int FirstOverflowingPower = 5120;

struct PowerFactors {
    long double units; // 10^(p mod 32)
    long double by32;  // 10^(32 * ((p div 32) mod 16)), or 1
    long double by512; // 10^(512 * (p div 512)), or 1
};

PowerFactors FactorsOf(int p) {
    const int by32 = (p / 32) % 16;
    const int by512 = p / 512;
    return {PowersOfTen[p % 32], by32 == 0 ? 1.0L : PowersOfTenBy32[by32 - 1],
            by512 == 0 ? 1.0L : PowersOfTenBy512[by512 - 1]};
}

} // namespace

long double ScaleByPowerOf10(long double x, int p) {
    if (p >= FirstOverflowingPower)
        return x == 0 || std::isnan(x) ? x : std::copysign(HUGE_VALL, x);
    if (p <= -FirstOverflowingPower)
        return std::copysign(0.0L, x);
    // A factor of 1 leaves the value unchanged, exactly as a skipped step would.
    if (p >= 0) {
        const PowerFactors factors = FactorsOf(p);
        return x * factors.units * factors.by32 * factors.by512;
    }
    const PowerFactors factors = FactorsOf(-p);
    return x / factors.units / factors.by32 / factors.by512;
}
