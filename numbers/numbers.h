// The number texts of the program: the only conversions between texts and numbers.
// Texts are 8-bit strings (UTF-8 on this system); both take the decimal mark in force from
// their caller (numbers/decimal_mark.h).
#pragma once

#include "numbers/powers_of_ten.h"
#include "numbers/shown_digits.h"
#include "platform/extended.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The value of a number text, in extended precision; the caller rounds it to a double with
// RoundToDouble, which raises EOverflow beyond the double range. A text that is not a number
// raises EConvertError "'<text>' is not a valid floating point value".
Extended TextToNumber(const std::string& text, char mark);

// The double that an input field stores for its text: TextToNumber rounded by RoundToDouble.
// Raises EConvertError for a text that is not a number and EOverflow for a value beyond the
// double range; then nothing is to be stored.
double StoredInputValue(const std::string& text, char mark);

// The display text of a value: at most 15 significant digits, "0" for both zeros, "INF",
// "-INF" and "NAN". Never fails. A double's text is that of the same extended value, found
// faster.
std::string NumberToText(Extended value, char mark);
std::string NumberToText(double value, char mark);

// NumberToText's text of a value from its shown digits (numbers/shown_digits.h), written from
// out on for a writer that lays out many texts in one buffer; returns its end. It may write
// up to NumberTextRoom bytes from out, beyond the text too.
inline constexpr std::size_t NumberTextRoom = 40;
TShownCharacters ShownCharacters(TShownDigits shown);
char* WriteShownText(char* out, bool negative, const TShownCharacters& shown, char mark);

// NumberToText's text in a buffer of its own, for a writer that appends many texts: no
// string is made for it.
class TNumberText {
public:
    explicit TNumberText(Extended value, char mark);
    explicit TNumberText(double value, char mark);
    std::string_view View() const { return {chars_.data(), size_}; }
    operator std::string_view() const { return View(); }

    // At most a sign, 15 digits, the mark, "E", "-" and four exponent digits.
    static constexpr std::size_t Capacity = 23;

private:
    // With room beyond the longest text for the copies of a fixed size that lay it out.
    std::array<char, NumberTextRoom> chars_;
    std::uint8_t size_;
};
