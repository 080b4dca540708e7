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
    std::array<char, 32> digits;
    int count;
    int exponent;
};

// The shown digits of a normal double's magnitude from other digits of it that read back to
// the same double (as the shortest digits do): length of them (1 to 17) as characters, 16
// bytes readable from digits on, the magnitude being (digits + offset) * 10^exponent, offset
// in units of the last digit and within 2^-20 of one (read for 16 and 17 digits only).
// False where they cannot tell the rule's digits for certain (about one value in 50, beside the
// rounding's boundary); shown is then left undefined. (Written into the caller's digits: a copy of
// them just written would wait for the writes.)
bool ShownCharactersFromDigits(double magnitude, const char* digits, int length, int exponent,
                               double offset, TShownCharacters& shown);
