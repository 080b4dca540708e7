/*
 * Turns doubles into rounded figures for the report: FixedText writes the digits, TrueMinus
 * replaces a leading hyphen, and Escaped comes last.
 */
#include "report/readable_numbers.h"

#include "numbers/fixed_text.h"
#include "report/markup.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LengthPlaces = 2;
constexpr int StressPlaces = 1;
constexpr int PascalsToMegapascals = -6;
constexpr int SignificantDigits = 4;
constexpr int MostDecimals = 20;

} // namespace

std::string Length(double metres, char mark) {
    return Escaped(TrueMinus(FixedText(metres, LengthPlaces, 0, mark)));
}

std::string Megapascals(double pascals, char mark) {
    return Escaped(TrueMinus(FixedText(pascals, StressPlaces, PascalsToMegapascals, mark)));
}

std::string Engineering(double value, char mark) {
    // Zero and non-finite values have no usable decimal exponent, so they leave before the
    // logarithm.
    if (value == 0.0 || !std::isfinite(value))
        return Escaped(TrueMinus(FixedText(value, 0, 0, mark)));
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // 21.31377 has exponent 1 and gets 2 decimals; 12345 would get -1, is held at 0 and so stays
    // whole.
    const int decimals = std::clamp(SignificantDigits - 1 - exponent, 0, MostDecimals);
    std::string text = FixedText(value, decimals, 0, mark);
    // Only decimals are trimmed, or 400 would become 4.
    if (decimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == mark)
            text.pop_back();
    }
    return Escaped(TrueMinus(text));
}

std::string TrueMinus(std::string text) {
    return !text.empty() && text[0] == '-' ? "\u2212" + text.substr(1) : text;
}
