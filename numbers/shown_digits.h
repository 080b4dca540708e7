// The 15 significant digits that NumberToText shows for a value, found two ways: by the rule
// itself, scaling the value to an 18-digit whole number in extended arithmetic, and by one
// integer product that decides the same digits wherever it can be sure of them.
#pragma once

#include "platform/extended.h"

#include <array>
#include <cstdint>
#include <optional>

// |v| rounds to 0.digits * 10^exponent with 10^14 <= digits < 10^15; trailing zeros are kept.
struct TShownDigits {
    std::uint64_t digits;
    int exponent;

    friend constexpr bool operator==(const TShownDigits&, const TShownDigits&) = default;
};

// The rule as written: 18 digits by ScaleByPowerOf10, rounded to 15 by their 16th. For a
// finite magnitude other than zero and its binary exponent.
TShownDigits ShownDigitsByScaling(Extended magnitude, int binaryExponent);

// The same digits from the significand times a 64-bit power of ten, for a magnitude
// significand * 2^(binaryExponent - 63) whose significand has its top bit set and whose
// binary exponent is one of the doubles' (-1074 to 1023); nothing for others, and nothing
// where the product lies too near a boundary of the rounding to tell the digits for certain.
std::optional<TShownDigits> ShownDigitsByProduct(std::uint64_t significand, int binaryExponent);

// Shown digits as characters: |v| is 0.digits * 10^exponent, the first count digits without
// leading or trailing zeros, room after them for the copies of a fixed size that lay them out.
struct TShownCharacters {
    std::array<char, 48> digits;
    int count;
    int exponent;
};

// The same digits of a finite double other than zero, of either sign, from its bits, with
// what the product knows of its shortest digits. Nothing where the product gives nothing.
struct TDoubleShownDigits {
    TShownDigits shown;
    std::uint64_t eighths;     // the product in eighths of a unit of its 18 digits
    int scaledExponent;        // |v| is 0.(those 18 digits) * 10^scaledExponent
    std::uint64_t significand; // the double's whole significand, 0 for a subnormal
};
std::optional<TDoubleShownDigits> DoubleShownDigitsByProduct(double value);

// The shortest digits that read back to a double, and the nearest of those to it, as
// std::to_chars gives them, where its product tells them: its shown digits when they read
// back to it (then no other number of at most 15 digits does; most doubles of up to 15
// digits), or else 16 or 17 of them as a whole number standing for longDigits *
// 10^longExponent (most doubles of 16 or 17 digits); neither where it cannot tell.
struct TShortestByProduct {
    bool shownReadBack = false;
    std::uint64_t longDigits = 0;
    int longExponent = 0;
};
TShortestByProduct ShortestDigitsByProduct(const TDoubleShownDigits& product);
