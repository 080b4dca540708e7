// Showing a number: at most 15 significant digits from an 18-digit scaled whole number,
// laid out plainly for decimal exponents 1 to 15, with leading zeros down to 0.0001, and in
// the scientific form beyond.
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"
#include "numbers/shown_digits.h"
#include "platform/bit_cast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace {

constexpr int ShownDigits = 15;

// |v| is 0.digits * 10^exponent; the first count digits have neither leading nor trailing
// zeros.
struct DecimalDigits {
    std::array<char, ShownDigits> digits;
    int count;
    int exponent;
};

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

DecimalDigits Trimmed(TShownDigits shown) {
    DecimalDigits number{{}, ShownDigits, shown.exponent};
    WriteFifteenDigits(shown.digits, number.digits.data());
    while (number.count > 1 && number.digits[number.count - 1] == '0')
        --number.count;
    return number;
}

constexpr int ExtendedExponentBias = 16383;

// The product decides the digits of nearly every value at a fraction of the scaling's cost,
// and gives them only where they are the scaling's (numbers/shown_digits.cpp). The binary
// exponent is read from the value as given rather than from its magnitude, which would have
// to be stored first.
TShownDigits ShownDigitsOf(Extended value) {
    const ExtendedBits bits = value.Bits();
    const std::optional<TShownDigits> byProduct =
        ShownDigitsByProduct(bits.significand, (bits.signExponent & 0x7FFF) - ExtendedExponentBias);
    return byProduct ? *byProduct : ShownDigitsByScaling(Abs(value), BinaryExponent(value));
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
            text = Layout(Trimmed(ShownDigitsOf(value)), DecimalMark, text);
    }
    size_ = static_cast<std::uint8_t>(text - chars_.data());
}

// A double's significand and binary exponent are read from its bits, and most doubles are
// shown without the extended unit: the value it would be given is the same, and so are its
// digits wherever the product decides them. Zeros, infinities, NaNs and the digits that the
// product leaves undecided are the extended value's.
TNumberText::TNumberText(double value) {
    constexpr int FractionBits = 52;
    constexpr int DoubleExponentBias = 1023;
    const auto bits = BitCast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> FractionBits) & 0x7FF;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << FractionBits) - 1);
    std::optional<TShownDigits> byProduct;
    if (biased != 0 && biased != 0x7FF) {
        byProduct = ShownDigitsByProduct((std::uint64_t{1} << 63) | (fraction << 11),
                                         biased - DoubleExponentBias);
    } else if (biased == 0 && fraction != 0) { // a subnormal: its leading bit to the top
        const int shift = std::countl_zero(fraction);
        byProduct = ShownDigitsByProduct(fraction << shift,
                                         1 - DoubleExponentBias - FractionBits + 63 - shift);
    }
    if (!byProduct) {
        *this = TNumberText(Extended(value));
        return;
    }
    char* text = chars_.data();
    if (bits >> 63 != 0)
        *text++ = '-';
    text = Layout(Trimmed(*byProduct), DecimalMark, text);
    size_ = static_cast<std::uint8_t>(text - chars_.data());
}

std::string NumberToText(Extended value) {
    return std::string(TNumberText(value).View());
}

std::string NumberToText(double value) {
    return std::string(TNumberText(value).View());
}
