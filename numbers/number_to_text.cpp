// Showing a number: at most 15 significant digits from an 18-digit scaled whole number,
// laid out plainly for decimal exponents 1 to 15, with leading zeros down to 0.0001, and in
// the scientific form beyond.
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int ScaledDigits = 18;
constexpr int ShownDigits = 15;
constexpr std::uint64_t SmallestScaled = 100'000'000'000'000'000; // 10^17
constexpr std::uint64_t ScaledLimit = 10 * SmallestScaled;
constexpr std::uint64_t ShownLimit = 1'000'000'000'000'000; // 10^15

// |v| is 0.digits * 10^exponent; the first count digits have neither leading nor trailing
// zeros.
struct DecimalDigits {
    std::array<char, ShownDigits> digits;
    int count;
    int exponent;
};

Extended ScaledWholeNumber(Extended magnitude, int exponent) {
    return RoundToWholeNumber(ScaleByPowerOf10(magnitude, ScaledDigits - exponent));
}

// "00" to "99": two digits for each division by 100.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// digits[first] to digits[last], both included, hold number's last digits; an even count.
void WritePairs(std::uint32_t number, char* digits, int first, int last) {
    for (int i = last; i > first; i -= 2, number /= 100) {
        const std::uint32_t pair = number % 100;
        digits[i - 1] = DigitPairs[2 * pair];
        digits[i] = DigitPairs[2 * pair + 1];
    }
}

// A number below 10^15 with exactly 15 digits: its high 7 and low 8 digits written apart.
void WriteFifteenDigits(std::uint64_t number, char* digits) {
    constexpr std::uint64_t LowLimit = 100'000'000;
    const auto high = static_cast<std::uint32_t>(number / LowLimit);
    WritePairs(static_cast<std::uint32_t>(number % LowLimit), digits, 7, 14);
    WritePairs(high % 1'000'000, digits, 1, 6);
    digits[0] = static_cast<char>('0' + high / 1'000'000);
}

// The binary exponent is read from the value as given rather than from its magnitude, which
// would have to be stored first.
DecimalDigits DigitsOf(Extended magnitude, int binaryExponent) {
    // 19728 / 65536 stands for log10 2; the floor is taken for negative exponents too.
    int exponent = ((binaryExponent * 19728) >> 16) + 1;
    // The scaled number, a whole number below 10^19 and so below 2^64, is compared as an
    // integer, which the unit stores once.
    Extended scaled = ScaledWholeNumber(magnitude, exponent);
    std::uint64_t whole = WholeNumberToUnsigned(scaled);
    // For some values below 1 the estimate exceeds the decimal exponent by one, and the
    // scaled number falls short of 18 digits; the decimal exponent is taken instead. The
    // scaling errs by far less than one unit, so a scaled number of exactly 10^17 gives
    // the single digit 1 under either exponent.
    if (whole < SmallestScaled) {
        --exponent;
        scaled = ScaledWholeNumber(magnitude, exponent);
        whole = WholeNumberToUnsigned(scaled);
    }
    // One below the decimal exponent, which happens only just above a power of ten, the
    // scaled number has 19 digits and is brought back to 18.
    if (whole >= ScaledLimit) {
        whole = WholeNumberToUnsigned(RoundToWholeNumber(scaled / 10));
        ++exponent;
    }

    // The 18 digits: only their 16th decides the rounding to 15, and a 5 rounds up. A carry
    // out of the first of the 15 leaves the single digit 1, one place higher.
    std::uint64_t shown = whole / 1000;
    if (whole / 100 % 10 >= 5 && ++shown == ShownLimit) {
        shown /= 10;
        ++exponent;
    }
    DecimalDigits number{{}, ShownDigits, exponent};
    WriteFifteenDigits(shown, number.digits.data());
    while (number.count > 1 && number.digits[number.count - 1] == '0')
        --number.count;
    return number;
}

// Written out by hand: the C library's formatting follows the process's locale.
char* AppendWholeNumber(char* text, int number) {
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0)
        *text++ = digits[--count];
    return text;
}

// The text of the digits from text on; returns its end.
char* Layout(const DecimalDigits& number, char mark, char* text) {
    const char* digits = number.digits.data();
    const int count = number.count;
    const int exponent = number.exponent;
    if (exponent > ShownDigits || exponent < -3) {
        *text++ = digits[0];
        if (count > 1) {
            *text++ = mark;
            text = std::copy(digits + 1, digits + count, text);
        }
        *text++ = 'E';
        if (exponent - 1 < 0)
            *text++ = '-';
        return AppendWholeNumber(text, exponent - 1 < 0 ? 1 - exponent : exponent - 1);
    }
    if (exponent >= 1) {
        text = std::copy(digits, digits + std::min(count, exponent), text);
        if (count < exponent)
            text = std::fill_n(text, exponent - count, '0');
        if (count > exponent) {
            *text++ = mark;
            text = std::copy(digits + exponent, digits + count, text);
        }
        return text;
    }
    *text++ = '0';
    *text++ = mark;
    text = std::fill_n(text, -exponent, '0');
    return std::copy(digits, digits + count, text);
}

} // namespace

TNumberText::TNumberText(Extended value) {
    char* text = chars_.data();
    if (IsNaN(value)) {
        text = std::copy_n("NAN", 3, text);
    } else {
        if (IsNegative(value) && value != 0)
            *text++ = '-';
        if (IsInfinite(value))
            text = std::copy_n("INF", 3, text);
        else if (value == 0)
            *text++ = '0';
        else
            text = Layout(DigitsOf(Abs(value), BinaryExponent(value)), DecimalMark, text);
    }
    size_ = static_cast<std::uint8_t>(text - chars_.data());
}

std::string NumberToText(Extended value) {
    return std::string(TNumberText(value).View());
}
