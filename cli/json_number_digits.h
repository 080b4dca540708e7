// The JSON library's own text of a double (nlohmann::detail::to_chars: Grisu2 digits that read
// back to the same double, laid out as 1.5, 40.0, 1e+20 or 1.92e-05), made by the library's
// steps with its digit generation's divisions replaced by products.
#pragma once

#include <array>
#include <cstddef>

// The text from first on, at most 25 characters; returns its end. For a finite value. It may
// write up to JsonNumberRoom bytes from first, beyond the text too.
inline constexpr std::size_t JsonNumberRoom = 48;
char* JsonNumberChars(char* first, double value);

// The same in two steps, for a writer that also shows the value's digits otherwise.
struct TJsonDigits {
    // The digits as characters, at most 17, with room after them for copies of a fixed size.
    std::array<char, 48> characters;
    int length;
    // The magnitude is (digits + offset) * 10^decimalExponent, offset known to within 2^-30
    // of a unit of the last digit, given only for more than ReadOffsetFrom digits.
    int decimalExponent;
    double offset;
    static constexpr int ReadOffsetFrom = 15; // up to so many digits the offset is 0
};
// For a finite magnitude other than zero.
TJsonDigits JsonDigits(double magnitude);
// The digits laid out from out on, up to JsonNumberRoom bytes written; returns the text's end.
char* JsonNumberLayout(char* out, const TJsonDigits& digits);
