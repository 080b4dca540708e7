#include "cli/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The exponent as the library writes it: its sign, and at least two digits.
char* Exponent(char* out, int exponent) {
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude >= 100)
        *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

// The scientific form's text in digits.text up to end, d.igitse+XX or de+XX with two or three
// exponent digits, read back into its digits and exponent where it was written: a copy of
// them just written would wait for the writes.
void ReadScientific(TJsonDigits& digits, const char* end) {
    char* const text = digits.text.data();
    const bool threeDigits = end[-3] != '+' && end[-3] != '-';
    const char* const sign = end - (threeDigits ? 4 : 3);
    int exponent = (end[-2] - '0') * 10 + (end[-1] - '0');
    if (threeDigits)
        exponent += (end[-3] - '0') * 100;
    if (*sign == '-')
        exponent = -exponent;
    const auto mantissa = static_cast<int>(sign - 1 - text); // up to the 'e'
    digits.length = mantissa == 1 ? 1 : mantissa - 1;
    text[1] = text[0];
    digits.decimalExponent = exponent - (digits.length - 1);
}

} // namespace

// std::to_chars for doubles where the standard library has it; the WebAssembly build's has not.
#if defined(__cpp_lib_to_chars)
TJsonDigits JsonDigits(double magnitude) {
    TJsonDigits digits;
    char* const text = digits.text.data();
    ReadScientific(digits, std::to_chars(text, text + digits.text.size(), magnitude,
                                         std::chars_format::scientific)
                               .ptr);
    return digits;
}
#else
TJsonDigits JsonDigits(double magnitude) {
    return ShortestDigitsByTheCLibrary(magnitude);
}
#endif

// The number of count digits that printf's %.*e gives is the nearest to the value (exact, a
// tie to the even digit); if a number of count digits reads back (strtod, exact too), one of
// each longer count does. The values that read back reach as far either side of the value, so
// that the nearest number of a count reads back if any of that count does; except below a
// power of two, where they reach half as far: there the number of the count next above the
// nearest may read back where the nearest does not.
TJsonDigits ShortestDigitsByTheCLibrary(double magnitude) {
    int binaryExponent = 0;
    const bool powerOfTwo = magnitude >= std::numeric_limits<double>::min() &&
                            std::frexp(magnitude, &binaryExponent) == 0.5;
    TJsonDigits found{};
    const auto readsBack = [&](int count) {
        TJsonDigits digits;
        char* const text = digits.text.data();
        const int size = std::snprintf(text, digits.text.size(), "%.*e", count - 1, magnitude);
        const double nearest = std::strtod(text, nullptr);
        ReadScientific(digits, text + size);
        if (nearest == magnitude) {
            found = digits;
            return true;
        }
        if (!powerOfTwo || nearest > magnitude)
            return false;
        unsigned long long above = 0;
        for (int i = 0; i < digits.length; ++i)
            above = above * 10 + static_cast<unsigned>(digits.Digits()[i] - '0');
        ++above;
        char aboveText[32];
        std::snprintf(aboveText, sizeof aboveText, "%llue%d", above, digits.decimalExponent);
        if (std::strtod(aboveText, nullptr) != magnitude)
            return false;
        int length = std::snprintf(text + 1, digits.text.size() - 1, "%llu", above);
        int exponent = digits.decimalExponent;
        for (; length > 1 && text[length] == '0'; --length)
            ++exponent;
        found.text = digits.text;
        found.length = length;
        found.decimalExponent = exponent;
        return true;
    };
    int low = 1, high = 17; // 17 digits always read back
    while (low < high) {
        const int count = (low + high) / 2;
        if (readsBack(count))
            high = count;
        else
            low = count + 1;
    }
    readsBack(high);
    return found;
}

// The library's layout for its limits -4 and 15, each move of the digits a copy of a fixed
// size (a few word moves in place of a call of memmove).
char* JsonNumberLayout(char* out, const char* digits, int length, int decimalExponent) {
    constexpr int MinExponent = -4;
    constexpr int MaxExponent = std::numeric_limits<double>::digits10; // 15
    constexpr std::size_t Move = 24;                                   // 17 digits and more
    const char* const from = digits;
    const int point = length + decimalExponent;    // where the point stands among them
    if (length <= point && point <= MaxExponent) { // digits[000].0
        std::memcpy(out, from, Move);
        std::memset(out + length, '0', MaxExponent);
        out[point] = '.';
        out[point + 1] = '0';
        return out + point + 2;
    }
    if (0 < point && point <= MaxExponent) { // dig.its
        std::memcpy(out, from, 16);
        out[point] = '.';
        std::memcpy(out + point + 1, from + point, Move);
        return out + length + 1;
    }
    if (MinExponent < point && point <= 0) { // 0.[000]digits
        std::memcpy(out, "0.000", 5);
        std::memcpy(out + 2 - point, from, Move);
        return out + 2 - point + length;
    }
    out[0] = from[0];
    if (length > 1) { // d.igitse+123, else de+123
        out[1] = '.';
        std::memcpy(out + 2, from + 1, Move);
        out += 1 + length;
    } else {
        out += 1;
    }
    *out++ = 'e';
    return Exponent(out, point - 1);
}
