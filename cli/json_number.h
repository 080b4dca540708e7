// The JSON number of a double: the shortest digits that read back to it, the nearest of them
// to it where several are as short (std::to_chars), laid out as the JSON library lays out
// its own: plain from 0.0001 to 15 digits before the point (1.5, 40.0, 0.000123), with an
// exponent beyond (1e+20, 1.92e-05, 1.2345678901234568e+20).
#pragma once

#include <array>
#include <cstddef>

// The shortest digits of a finite magnitude other than zero, by std::to_chars: 1 to 17
// characters from Digits() on, without trailing zeros, standing for digits *
// 10^decimalExponent; JsonDigitsRoom bytes are readable from them.
struct TJsonDigits {
    std::array<char, 48> text; // the scientific form, its first digit moved onto the point
    int length;
    int decimalExponent;
    const char* Digits() const { return text.data() + 1; }
};
TJsonDigits JsonDigits(double magnitude);
// The same digits by the C library's exact conversions, printf's and strtod's (whose decimal
// point is '.' in the C locale): in place of std::to_chars where the standard library has
// none for doubles, as the WebAssembly build's has not. A few times slower.
TJsonDigits ShortestDigitsByTheCLibrary(double magnitude);

// Digits laid out from out on, at most 24 characters, a whole number with ".0" ("40.0");
// returns the text's end. It reads JsonDigitsRoom bytes from digits on. A sign and the
// layout's writes, which go beyond the text too, fit in JsonNumberRoom bytes.
inline constexpr std::size_t JsonDigitsRoom = 40;
inline constexpr std::size_t JsonNumberRoom = 48;
char* JsonNumberLayout(char* out, const char* digits, int length, int decimalExponent);
