// NumberToText on every 64-bit pattern read as a double, under both decimal marks: it never
// fails; a finite value gives at most 22 characters of digits, "-", "E" and the mark, which
// read back with TextToNumber to within one unit of the 15th significant digit, with the
// sign kept; zeros give "0", infinities "INF" and "-INF", NaNs "NAN".
#include "fuzz_check.h"
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

std::string Describe(double value, const std::string& text) {
    char described[96];
    std::snprintf(described, sizeof described, "%.17g (%a) shown as ", value, value);
    return described + text;
}

// One unit of the 15th significant digit of a, a finite non-zero magnitude.
Extended FifteenthDigitUnit(double a) {
    int exponent = static_cast<int>(std::floor(std::log10(a))) + 1; // 10^(e-1) <= a < 10^e
    if (Extended(a) >= ScaleByPowerOf10(1, exponent))
        ++exponent;
    else if (Extended(a) < ScaleByPowerOf10(1, exponent - 1))
        --exponent;
    return ScaleByPowerOf10(1, exponent - 15);
}

void CheckReadBack(double value, const std::string& text) {
    Extended readBack;
    try {
        readBack = TextToNumber(text);
    } catch (...) {
        FuzzFailure("a shown finite value reads back", Describe(value, text));
    }
    FuzzCheck(Abs(readBack - value) <= FifteenthDigitUnit(std::fabs(value)),
              "the text reads back within one unit of the 15th digit", Describe(value, text));
    FuzzCheck(IsNegative(readBack) == std::signbit(value), "the text keeps the sign",
              Describe(value, text));
}

void CheckText(double value, char mark) {
    std::string text;
    try {
        text = NumberToText(value);
    } catch (...) {
        FuzzFailure("NumberToText never fails", Describe(value, ""));
    }
    if (std::isnan(value)) {
        FuzzCheck(text == "NAN", "a NaN is shown as NAN", Describe(value, text));
    } else if (std::isinf(value)) {
        FuzzCheck(text == (value < 0 ? "-INF" : "INF"), "an infinity is shown as INF",
                  Describe(value, text));
    } else if (value == 0) {
        FuzzCheck(text == "0", "both zeros are shown as 0", Describe(value, text));
    } else {
        FuzzCheck(text.size() <= 22, "a finite double gives at most 22 characters",
                  Describe(value, text));
        FuzzCheck(std::all_of(text.begin(), text.end(),
                              [mark](char c) {
                                  return (c >= '0' && c <= '9') || c == '-' || c == 'E' ||
                                         c == mark;
                              }),
                  "the text holds only digits, '-', 'E' and the mark", Describe(value, text));
        CheckReadBack(value, text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    const double value = std::bit_cast<double>(bits);
    for (const char mark : {',', '.'}) {
        DecimalMark = mark;
        CheckText(value, mark);
    }
    return 0;
}
