// Showing a number: at most 15 significant digits from an 18-digit scaled whole number,
// laid out plainly for decimal exponents 1 to 15, with leading zeros down to 0.0001, and in
// the scientific form beyond.
#include "numbers/digit_values.h"
#include "numbers/numbers.h"
#include "numbers/shown_digits.h"
#include "numbers/small_whole_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr int ShownDigits = 15;

// Layout copies digits in pieces of this size, whatever their count; the text's own count
// is then taken, and what stands beyond it is overwritten or lies beyond the text's end.
// Copies of a size known when compiling are a few word moves rather than calls of memmove.
constexpr std::size_t DigitCopy = 16;
static_assert(std::tuple_size_v<decltype(TShownCharacters::digits)> >= 2 * DigitCopy);

// The 15 digits as characters from two words of eight, the first with a leading zero, which
// is shifted out; their trailing zeros are the zero bytes at the top of the words.
TShownCharacters Trimmed(TShownDigits shown) {
    static_assert(std::endian::native == std::endian::little, "the first digit in the lowest byte");
    const auto [high, low] = SixteenDigitValues(shown.digits);
    const std::uint64_t first = ((high | DigitZeros) >> 8) | (low | DigitZeros) << 56;
    const std::uint64_t last = (low | DigitZeros) >> 8;
    TShownCharacters number{};
    std::memcpy(number.digits.data(), &first, 8);
    std::memcpy(number.digits.data() + 8, &last, 8);
    const int trailingZeros = low != 0 ? std::countl_zero(low) / 8 : 8 + std::countl_zero(high) / 8;
    number.count = ShownDigits - trailingZeros;
    number.exponent = shown.exponent;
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

char* CopyDigits(char* text, const char* digits, int count) {
    std::memcpy(text, digits, DigitCopy);
    return text + count;
}

// The text of the digits from text on, in a buffer of TNumberText's room; returns its end.
char* Layout(const TShownCharacters& number, char mark, char* text) {
    const char* digits = number.digits.data();
    const int count = number.count;
    const int exponent = number.exponent;
    if (exponent > ShownDigits || exponent < -3) {
        *text++ = digits[0];
        if (count > 1) {
            *text++ = mark;
            text = CopyDigits(text, digits + 1, count - 1);
        }
        *text++ = 'E';
        if (exponent - 1 < 0)
            *text++ = '-';
        return AppendWholeNumber(text, exponent - 1 < 0 ? 1 - exponent : exponent - 1);
    }
    if (exponent >= 1) {
        text = CopyDigits(text, digits, std::min(count, exponent));
        if (count < exponent)
            text = std::fill_n(text, exponent - count, '0');
        if (count > exponent) {
            *text++ = mark;
            text = CopyDigits(text, digits + exponent, count - exponent);
        }
        return text;
    }
    *text++ = '0';
    *text++ = mark;
    text = std::fill_n(text, -exponent, '0');
    return CopyDigits(text, digits, count);
}

} // namespace

TShownCharacters ShownCharacters(TShownDigits shown) {
    return Trimmed(shown);
}

char* WriteShownText(char* out, bool negative, const TShownCharacters& shown, char mark) {
    if (negative)
        *out++ = '-';
    return Layout(shown, mark, out);
}

TNumberText::TNumberText(Extended value, char mark) {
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
            text = Layout(Trimmed(ShownDigitsOf(value)), mark, text);
    }
    size_ = static_cast<std::uint8_t>(text - chars_.data());
}

// A double's significand and binary exponent are read from its bits, and most doubles are
// shown without the extended unit: the value it would be given is the same, and so are its
// digits wherever the product decides them. Zeros, infinities, NaNs and the digits that the
// product leaves undecided are the extended value's.
TNumberText::TNumberText(double value, char mark) {
    // Its shown digits are the integer's, from 1 to 15 of them, as many as its decimal
    // exponent: the layout is plain, the integer's own text.
    if (const std::optional<std::int64_t> whole = SmallWholeNumber(value)) {
        const char* end = std::to_chars(chars_.data(), chars_.data() + chars_.size(), *whole).ptr;
        size_ = static_cast<std::uint8_t>(end - chars_.data());
        return;
    }
    const std::optional<TDoubleShownDigits> byProduct = DoubleShownDigitsByProduct(value);
    if (!byProduct) {
        *this = TNumberText(Extended(value), mark);
        return;
    }
    char* text = chars_.data();
    if (std::signbit(value))
        *text++ = '-';
    text = Layout(Trimmed(byProduct->shown), mark, text);
    size_ = static_cast<std::uint8_t>(text - chars_.data());
}

std::string NumberToText(Extended value, char mark) {
    return std::string(TNumberText(value, mark).View());
}

std::string NumberToText(double value, char mark) {
    return std::string(TNumberText(value, mark).View());
}
