#include "numbers/fixed_text.h"

#include "numbers/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// Enough places for every fraction digit of a double (the smallest subnormal has 1074).
constexpr int ExactPlaces = 1100;

} // namespace

std::string FixedText(double value, int decimals, int shift, char mark) {
    if (!std::isfinite(value))
        return NumberToText(value, mark);
    // The exact digits of |value|, whatever point the C library's locale writes.
    std::string exact(ExactPlaces + 400, '\0');
    exact.resize(static_cast<std::size_t>(
        std::snprintf(exact.data(), exact.size(), "%.*f", ExactPlaces, std::fabs(value))));
    std::string digits;
    long long point = -1;
    for (const char c : exact)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else
            point = static_cast<long long>(digits.size());
    point += shift;
    if (point < 1) { // leading zeros up to one whole digit
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    const auto kept = static_cast<std::size_t>(point + decimals);
    if (digits.size() <= kept)
        digits.append(kept + 1 - digits.size(), '0');
    const bool roundUp = digits[kept] >= '5'; // the exact tail is at least one half
    digits.resize(kept);
    for (std::size_t i = kept; roundUp && i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        digits[i] = '0';
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++point;
        }
    }
    // Without the leading zeros of the whole part.
    std::size_t first = 0;
    while (first + 1 < static_cast<std::size_t>(point) && digits[first] == '0')
        ++first;
    std::string text = digits.substr(first, static_cast<std::size_t>(point) - first);
    if (decimals > 0)
        text += mark + digits.substr(static_cast<std::size_t>(point));
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + text;
}
