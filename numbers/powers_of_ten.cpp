#include "numbers/powers_of_ten.h"

namespace {

// Beyond these the 512-step table has no entry.
constexpr int FirstOverflowingPower = 5120;

constexpr Extended One = PowersOfTen[0];
constexpr Extended Infinity = Extended::FromBits(0x7FFF, 0x8000000000000000);

struct PowerFactors {
    Extended units; // 10^(p mod 32)
    Extended by32;  // 10^(32 * ((p div 32) mod 16)), or 1
    Extended by512; // 10^(512 * (p div 512)), or 1
};

PowerFactors FactorsOf(int p) {
    const int by32 = (p / 32) % 16;
    const int by512 = p / 512;
    return {PowersOfTen[p % 32], by32 == 0 ? One : PowersOfTenBy32[by32 - 1],
            by512 == 0 ? One : PowersOfTenBy512[by512 - 1]};
}

} // namespace

Extended ScaleByPowerOf10(Extended x, int p) {
    if (p >= FirstOverflowingPower)
        return x == 0 || IsNaN(x) ? x : IsNegative(x) ? -Infinity : Infinity;
    if (p <= -FirstOverflowingPower)
        return IsNegative(x) ? -Extended(0) : Extended(0);
    // A factor of 1 leaves the value unchanged, exactly as a skipped step would.
    if (p >= 0) {
        const PowerFactors factors = FactorsOf(p);
        return x * factors.units * factors.by32 * factors.by512;
    }
    const PowerFactors factors = FactorsOf(-p);
    return x / factors.units / factors.by32 / factors.by512;
}
