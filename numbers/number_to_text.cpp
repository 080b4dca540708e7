// Showing a number: at most 15 significant digits from an 18-digit scaled whole number,
// laid out plainly for decimal exponents 1 to 15, with leading zeros down to 0.0001, and in
// the scientific form beyond.
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int ScaledDigits = 18;
constexpr int ShownDigits = 15;
constexpr Extended SmallestScaled = PowersOfTen[ScaledDigits - 1];
constexpr Extended ScaledLimit = PowersOfTen[ScaledDigits];

// |v| is 0.digits * 10^exponent; the digits have neither leading nor trailing zeros.
struct DecimalDigits {
    std::string digits;
    int exponent;
};

Extended ScaledWholeNumber(Extended magnitude, int exponent) {
    return RoundToWholeNumber(ScaleByPowerOf10(magnitude, ScaledDigits - exponent));
}

DecimalDigits DigitsOf(Extended magnitude) {
    // 19728 / 65536 stands for log10 2; the floor is taken for negative exponents too.
    const int binaryExponent = BinaryExponent(magnitude);
    int exponent = ((binaryExponent * 19728) >> 16) + 1;
    Extended scaled = ScaledWholeNumber(magnitude, exponent);
    // For some values below 1 the estimate exceeds the decimal exponent by one, and the
    // scaled number falls short of 18 digits; the decimal exponent is taken instead. The
    // scaling errs by far less than one unit, so a scaled number of exactly 10^17 gives
    // the single digit 1 under either exponent.
    if (scaled < SmallestScaled) {
        --exponent;
        scaled = ScaledWholeNumber(magnitude, exponent);
    }
    // One below the decimal exponent, which happens only just above a power of ten, the
    // scaled number has 19 digits and is brought back to 18.
    if (scaled >= ScaledLimit) {
        scaled = RoundToWholeNumber(scaled / 10);
        ++exponent;
    }

    std::string digits(ScaledDigits, '0');
    std::uint64_t whole = WholeNumberToUnsigned(scaled);
    for (int i = ScaledDigits - 1; i >= 0; --i, whole /= 10)
        digits[i] = static_cast<char>('0' + whole % 10);

    // Only the 16th digit decides the rounding to 15; a 5 rounds up.
    const bool roundUp = digits[ShownDigits] >= '5';
    digits.resize(ShownDigits);
    if (roundUp) {
        int i = ShownDigits - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.assign(1, '1');
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

// Written out by hand: the C library's formatting follows the process's locale.
void AppendWholeNumber(std::string& text, int number) {
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0)
        text += digits[--count];
}

std::string Layout(const DecimalDigits& number, char mark) {
    const std::string& digits = number.digits;
    const int count = static_cast<int>(digits.size());
    const int exponent = number.exponent;
    std::string text;
    if (exponent > ShownDigits || exponent < -3) {
        text += digits[0];
        if (count > 1) {
            text += mark;
            text.append(digits, 1);
        }
        text += 'E';
        if (exponent - 1 < 0)
            text += '-';
        AppendWholeNumber(text, std::abs(exponent - 1));
    } else if (exponent >= 1) {
        text.append(digits, 0, exponent);
        if (count < exponent)
            text.append(exponent - count, '0');
        if (count > exponent) {
            text += mark;
            text.append(digits, exponent);
        }
    } else {
        text += '0';
        text += mark;
        text.append(-exponent, '0');
        text += digits;
    }
    return text;
}

} // namespace

std::string NumberToText(Extended value) {
    if (IsNaN(value))
        return "NAN";
    if (IsInfinite(value))
        return IsNegative(value) ? "-INF" : "INF";
    if (value == 0)
        return "0";
    const std::string text = Layout(DigitsOf(Abs(value)), DecimalMark);
    return IsNegative(value) ? "-" + text : text;
}
