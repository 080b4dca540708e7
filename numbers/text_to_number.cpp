// Reading a number text: spaces, one sign, a mantissa, an optional exponent, spaces, and
// nothing else. The value is built in extended precision with every step rounded.
#include "numbers/numbers.h"
#include "platform/errors.h"

#include <algorithm>
#include <cstdint>

namespace {

// The exponent is read up to the digit that brings it to this or more, at most 4999.
constexpr int ExponentReadLimit = 500;
// No scaling goes further down than this; below it every result is zero.
constexpr std::int64_t LowestScale = -5120;

[[noreturn]] void RaiseNotANumber(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

class TextReader {
public:
    explicit TextReader(const std::string& text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    bool NextIs(char c) const { return !AtEnd() && text_[position_] == c; }
    bool NextIsDigit() const {
        return !AtEnd() && text_[position_] >= '0' && text_[position_] <= '9';
    }

    // Only the space character itself: a tab or any other blank ends the number.
    void SkipSpaces() {
        while (NextIs(' '))
            ++position_;
    }

    // True for "-", false for "+" or no sign; the sign, if any, is consumed.
    bool ReadSign() {
        if (NextIs('+') || NextIs('-'))
            return text_[position_++] == '-';
        return false;
    }

    bool Skip(char c) {
        if (!NextIs(c))
            return false;
        ++position_;
        return true;
    }

    int ReadDigit() { return text_[position_++] - '0'; }

private:
    const std::string& text_;
    std::size_t position_ = 0;
};

} // namespace

Extended TextToNumber(const std::string& text, char mark) {
    TextReader reader(text);
    reader.SkipSpaces();
    const bool negative = reader.ReadSign();

    // Each digit: the accumulator times 10, rounded to extended, plus the digit, rounded.
    Extended accumulator = 0;
    bool hasMantissa = false;
    while (reader.NextIsDigit()) {
        accumulator = accumulator * 10 + reader.ReadDigit();
        hasMantissa = true;
    }
    std::int64_t fractionDigits = 0;
    if (reader.Skip(mark)) {
        hasMantissa = true;
        for (; reader.NextIsDigit(); ++fractionDigits)
            accumulator = accumulator * 10 + reader.ReadDigit();
    }
    if (!hasMantissa)
        RaiseNotANumber(text);

    int exponent = 0;
    if (reader.Skip('E') || reader.Skip('e')) {
        const bool negativeExponent = reader.ReadSign();
        while (reader.NextIsDigit() && exponent < ExponentReadLimit)
            exponent = exponent * 10 + reader.ReadDigit();
        if (negativeExponent)
            exponent = -exponent;
    }
    reader.SkipSpaces();
    if (!reader.AtEnd())
        RaiseNotANumber(text);

    // Once infinite the accumulator stays so, and a scaling to zero must not hide it.
    if (IsInfinite(accumulator))
        RaiseNotANumber(text);
    const std::int64_t scale = std::max<std::int64_t>(exponent - fractionDigits, LowestScale);
    const Extended value = ScaleByPowerOf10(accumulator, static_cast<int>(scale));
    if (IsInfinite(value))
        RaiseNotANumber(text);
    return negative ? -value : value;
}

double StoredInputValue(const std::string& text, char mark) {
    return RoundToDouble(TextToNumber(text, mark));
}
