// The three fixed tables of powers of ten behind both number conversions, and the scaling
// that multiplies or divides by them. Each entry is the extended value nearest to the exact
// power, ties to even; the entries up to 10^27 are exact.
#pragma once

#include <array>

// 10^0 to 10^31.
inline constexpr std::array<long double, 32> PowersOfTen = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// 10^(32*j) for j = 1 to 15; entry j - 1 holds 10^(32*j).
inline constexpr std::array<long double, 15> PowersOfTenBy32 = {
    1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L, 1e256L,
    1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

// 10^(512*m) for m = 1 to 9; entry m - 1 holds 10^(512*m).
inline constexpr std::array<long double, 9> PowersOfTenBy512 = {
    1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

// x * 10^p by at most three table factors, 10^(p mod 32), then 10^(32*((p div 32) mod 16)),
// then 10^(512*(p div 512)), each product rounded to extended before the next; for p < 0
// the factors of |p| divide x in the same order. From p = 5120 on the result overflows to
// an infinity (zero stays zero), from p = -5120 down it is zero.
long double ScaleByPowerOf10(long double x, int p);
