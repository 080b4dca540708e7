#include "cli/json_writer.h"

#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "cli/fixed_piece.h"
#include "cli/json_number.h"
#include "cli/repeated_values.h"
#include "numbers/digit_values.h"
#include "numbers/numbers.h"
#include "numbers/small_whole_number.h"
#include "platform/bit_cast.h"
#include "session/utf8_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

// Written here rather than by building a JSON value for each text and number: that is most
// of a record's cost, and the library's writer reads the C locale (localeconv) each time,
// which threads writing at once must not do.
namespace {

// Each function below writes from out on and returns the end; the writer sizes its buffer
// for the most that they can write (a character of a string becomes at most six).
constexpr std::size_t MostPerStringByte = 6;

char* Copy(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

char* Escaped(char* out, char c) {
    switch (c) {
    case '"':
        return Copy(out, "\\\"");
    case '\\':
        return Copy(out, "\\\\");
    case '\b':
        return Copy(out, "\\b");
    case '\f':
        return Copy(out, "\\f");
    case '\n':
        return Copy(out, "\\n");
    case '\r':
        return Copy(out, "\\r");
    case '\t':
        return Copy(out, "\\t");
    default:
        break;
    }
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20) {
        constexpr char Hex[] = "0123456789abcdef";
        out = Copy(out, "\\u00");
        *out++ = Hex[code >> 4];
        *out++ = Hex[code & 0xF];
    } else {
        *out++ = c;
    }
    return out;
}

// Printable ASCII other than the quote and the backslash stands as it is, and DEL too.
bool Plain(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code <= 0x7F && c != '"' && c != '\\';
}

// The characters of a JSON string between its quotes.
char* StringContent(char* out, std::string_view text) {
    while (!text.empty()) {
        // A run of plain characters at once: a number text is one run.
        std::size_t plain = 0;
        while (plain < text.size() && Plain(text[plain]))
            ++plain;
        out = Copy(out, text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty())
            break;
        const TUtf8Sequence sequence = Utf8SequenceAt(text);
        if (!sequence.wellFormed)
            out = Copy(out, ReplacementCharacter);
        else if (sequence.length == 1)
            out = Escaped(out, text[0]);
        else
            out = Copy(out, text.substr(0, sequence.length));
        text.remove_prefix(sequence.length);
    }
    return out;
}

char* String(char* out, std::string_view text) {
    *out++ = '"';
    out = StringContent(out, text);
    *out++ = '"';
    return out;
}

constexpr std::size_t StringBound(std::string_view text) {
    return MostPerStringByte * text.size() + 2;
}

// A number text holds digits, "-", "E", "INF" or "NAN" and the decimal mark: all plain
// unless the mark is not.
char* NumberTextContent(char* out, const TNumberText& text, char mark) {
    if (!Plain(mark))
        return StringContent(out, text);
    // The text's whole buffer, a copy of a fixed size; what follows the text overwrites the
    // rest.
    std::memcpy(out, text.View().data(), TNumberText::Capacity);
    return out + text.View().size();
}

constexpr std::string_view ValueKey = "\", \"value\": ";

// The 16 or 17 digits of a whole number from 10^15 to below 10^17 as characters from out on,
// the last sixteen as two words (numbers/digit_values.h); returns their count.
int WriteLongDigits(char* out, std::uint64_t number) {
    constexpr std::uint64_t LastSixteen = 10'000'000'000'000'000;
    const bool seventeen = number >= LastSixteen;
    if (seventeen)
        *out++ = static_cast<char>('0' + number / LastSixteen);
    const auto [first, last] = SixteenDigitValues(number % LastSixteen);
    const std::uint64_t characters[2] = {first | DigitZeros, last | DigitZeros};
    std::memcpy(out, characters, sizeof characters);
    return seventeen ? 17 : 16;
}

// The shown digits as characters from the first 15 of 16 or 17 longer digits of the value,
// where they are those or those with the last raised (not a 9): a division and a copy in
// place of a conversion of their own.
bool ShownFromLongDigits(TShownDigits shown, std::uint64_t longDigits, const char* digits,
                         int length, TShownCharacters& characters) {
    const std::uint64_t first = longDigits / (length == 17 ? 100 : 10);
    const bool raised = shown.digits == first + 1 && digits[14] != '9';
    if (shown.digits != first && !raised)
        return false;
    std::memcpy(characters.digits.data(), digits, 16);
    if (raised)
        ++characters.digits[14];
    int count = 15;
    while (count > 1 && characters.digits[static_cast<std::size_t>(count - 1)] == '0')
        --count;
    characters.count = count;
    characters.exponent = shown.exponent;
    return true;
}

// A JSON number's digits where they stand, with room after them (cli/json_number.h).
struct TNumberDigits {
    const char* digits;
    int length;
    int exponent;
};

char* SignedNumber(char* out, bool negative, TNumberDigits digits) {
    if (negative)
        *out++ = '-';
    return JsonNumberLayout(out, digits.digits, digits.length, digits.exponent);
}

// The shortest digits that read back to the same double (cli/json_number.h): where its
// product tells them (numbers/shown_digits.h), as it does for most values, at a fraction of
// the cost of std::to_chars. "null" for what JSON has no number for, as the JSON library
// writes it. A small whole number's are the integer's digits (numbers/small_whole_number.h).
// At most 25 characters.
static_assert(sizeof TShownCharacters::digits >= JsonDigitsRoom);
constexpr std::size_t NumberBound = 25;
char* Number(char* out, double value) {
    if (!std::isfinite(value))
        return Copy(out, "null");
    if (const std::optional<std::int64_t> whole = SmallWholeNumber(value))
        return std::to_chars(out, out + NumberBound, *whole).ptr;
    if (value == 0)
        return Copy(out, std::signbit(value) ? "-0" : "0");
    const std::optional<TDoubleShownDigits> product = DoubleShownDigitsByProduct(value);
    const TShortestByProduct shortest =
        product ? ShortestDigitsByProduct(*product) : TShortestByProduct{};
    TJsonDigits digits;
    TShownCharacters shown;
    char* end;
    if (shortest.longDigits != 0) {
        const int length = WriteLongDigits(digits.text.data(), shortest.longDigits);
        end = SignedNumber(out, std::signbit(value),
                           {digits.text.data(), length, shortest.longExponent});
    } else if (shortest.shownReadBack) {
        shown = ShownCharacters(product->shown);
        end = SignedNumber(out, std::signbit(value),
                           {shown.digits.data(), shown.count, shown.exponent - shown.count});
    } else {
        digits = JsonDigits(std::fabs(value));
        end = SignedNumber(out, std::signbit(value),
                           {digits.Digits(), digits.length, digits.decimalExponent});
    }
    // A whole number of 15 digits or fewer comes as "40.0"; the ".0" carries nothing.
    if (std::string_view(out, static_cast<std::size_t>(end - out)).ends_with(".0"))
        end -= 2;
    return end;
}

// A value's number text, the key after it and its number: the two from the same digits where
// they can be. A small whole number's are the same; otherwise its shown digits, where they
// read back to the double, are its shortest digits too, and where 16 or 17 are, its shown
// digits are most often their first 15. A value that is not whole has no ".0" to drop.
char* TextAndNumber(char* out, double value, char mark) {
    if (const std::optional<std::int64_t> whole = SmallWholeNumber(value)) {
        out = Copy(std::to_chars(out, out + NumberBound, *whole).ptr, ValueKey);
        return std::to_chars(out, out + NumberBound, *whole).ptr;
    }
    const std::optional<TDoubleShownDigits> product =
        std::isfinite(value) && value != 0 && Plain(mark) ? DoubleShownDigitsByProduct(value)
                                                          : std::nullopt;
    if (!product)
        return Number(Copy(NumberTextContent(out, TNumberText(value, mark), mark), ValueKey),
                      value);
    const TShortestByProduct shortest = ShortestDigitsByProduct(*product);
    TJsonDigits digits;
    TShownCharacters shown;
    TNumberDigits number;
    if (shortest.longDigits != 0) {
        const int length = WriteLongDigits(digits.text.data(), shortest.longDigits);
        number = {digits.text.data(), length, shortest.longExponent};
        if (!ShownFromLongDigits(product->shown, shortest.longDigits, digits.text.data(), length,
                                 shown))
            shown = ShownCharacters(product->shown);
    } else {
        shown = ShownCharacters(product->shown);
        if (shortest.shownReadBack) {
            number = {shown.digits.data(), shown.count, shown.exponent - shown.count};
        } else {
            digits = JsonDigits(std::fabs(value));
            number = {digits.Digits(), digits.length, digits.decimalExponent};
        }
    }
    const bool negative = std::signbit(value);
    return SignedNumber(Copy(WriteShownText(out, negative, shown, mark), ValueKey), negative,
                        number);
}

char* NumberOrNull(char* out, const std::optional<double>& value) {
    return value ? Number(out, *value) : Copy(out, "null");
}

// The name of each input with what stands before its value, after the first input's: made
// once rather than from its pieces for every record.
using TInputOpening = TFixedPiece<16>;
const std::array<TInputOpening, InputFields.size()> InputOpenings = [] {
    std::array<TInputOpening, InputFields.size()> openings;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        openings[i] =
            TInputOpening((i > 0 ? ", \"" : "\"") + std::string(InputFields[i].name) + "\": ");
    return openings;
}();

// The fixed beginning of each value's object, from the comma before it up to its text and
// the quote that opens it, by place in the order of publication (a record's values stand in
// that order): made once, before any thread writes, rather than from its pieces for every
// value of every record.
using TValueOpening = TFixedPiece<96>;
const std::array<TValueOpening, PublishedValueCount> ValueOpenings = [] {
    std::array<TValueOpening, PublishedValueCount> openings;
    for (std::size_t place = 0; place < PublicationOrder.size(); ++place) {
        const TValueId id = PublicationOrder[place];
        const int number = PublishedFieldNumber(id);
        openings[place] = TValueOpening(
            ", {\"field\": \"Edit" + std::to_string(number) +
            "\", \"case\": " + (id.caseNumber == 0 ? "null" : std::to_string(id.caseNumber)) +
            ", \"name\": \"" + std::string(ResultFieldName(id.field)) + "\", \"text\": \"");
    }
    return openings;
}();

constexpr std::string_view LineOpening = "{\"line\": ";
constexpr std::string_view InputsOpening = ", \"inputs\": {";
constexpr std::string_view ValuesOpening = "}, \"values\": [";
constexpr std::string_view MessageKey = "], \"message\": ";
constexpr std::string_view ErrorKey = ", \"error\": ";
constexpr std::string_view ClassKey = "{\"class\": ";
constexpr std::string_view ErrorMessageKey = ", \"message\": ";

// The most that a record writes other than its message and error's strings.
const std::size_t FixedBound = [] {
    std::size_t bound = LineOpening.size() + 20 + InputsOpening.size() + ValuesOpening.size() +
                        MessageKey.size() + ErrorKey.size() + ClassKey.size() +
                        ErrorMessageKey.size() + 2 * 4 + 3; // two nulls, "}", "}\n"
    for (const TInputOpening& opening : InputOpenings)
        bound += opening.size() + NumberBound;
    const std::size_t mostText = MostPerStringByte * TNumberText::Capacity;
    for (const TValueOpening& opening : ValueOpenings)
        bound += opening.size() + mostText + ValueKey.size() + NumberBound + 1;
    // What a fixed copy writes beyond its text.
    return bound +
           std::max({TValueOpening::Room, TNumberText::Capacity, NumberTextRoom, JsonNumberRoom});
}();

// Where a value's text, key and number were written in the record's buffer, for a value
// that stands again in the record: they are copied from there.
struct TWritten {
    std::size_t offset = 0;
    std::size_t size = 0;
};

// Copied in chunks of a fixed size (few word moves) from earlier in the same buffer, each
// chunk read whole before it is written: what a chunk writes beyond the copy's end lies at
// or beyond out and never over the bytes copied, which end before out.
constexpr std::size_t RepeatChunk = 32;
char* Repeated(char* out, const char* first, std::size_t size) {
    for (std::size_t i = 0; i < size; i += RepeatChunk) {
        char chunk[RepeatChunk];
        std::memcpy(chunk, first + i, RepeatChunk);
        std::memcpy(out + i, chunk, RepeatChunk);
    }
    return out + size;
}

} // namespace

std::string JsonString(const std::string& text) {
    std::string json(StringBound(text), '\0');
    json.resize(static_cast<std::size_t>(String(json.data(), text) - json.data()));
    return json;
}

std::string JsonNumber(double value) {
    char chars[JsonNumberRoom];
    return std::string(chars, Number(chars, value));
}

// The record is written into a buffer with a pointer and handed to the output at once: a
// string's append for each piece of each value costs more than the pieces themselves.
void TJsonWriter::Write(const TCalculationRecord& record) {
    std::size_t bound = FixedBound;
    if (record.validityMessage)
        bound += StringBound(*record.validityMessage);
    if (record.error)
        bound += StringBound(record.error->className) + StringBound(record.error->message);
    if (buffer_.size() < bound)
        buffer_.resize(bound);

    char* out = Copy(buffer_.data(), LineOpening);
    out = std::to_chars(out, out + 20, record.line).ptr;
    out = Copy(out, InputsOpening);
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        out = NumberOrNull(InputOpenings[i].CopyTo(out), record.inputs[i]);
    out = Copy(out, ValuesOpening);
    TRepeatedValues<TWritten> written;
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        const TPublishedValue& published = record.values[i];
        assert(PublishedFieldNumber(published.id) == FirstResultField + static_cast<int>(i));
        const TValueOpening& opening = ValueOpenings[i];
        out = i == 0 ? opening.CopyTo<2>(out) : opening.CopyTo(out); // the first without its comma
        const auto bits = BitCast<std::uint64_t>(published.value);
        TRepeatedValues<TWritten>::TSlot& slot = written.SlotFor(bits);
        if (slot.Holds(bits)) {
            out = Repeated(out, buffer_.data() + slot.place.offset, slot.place.size);
        } else {
            char* const first = out;
            out = TextAndNumber(out, published.value, mark_);
            slot.Keep(bits, {static_cast<std::size_t>(first - buffer_.data()),
                             static_cast<std::size_t>(out - first)});
        }
        *out++ = '}';
    }
    out = Copy(out, MessageKey);
    out = record.validityMessage ? String(out, *record.validityMessage) : Copy(out, "null");
    out = Copy(out, ErrorKey);
    if (record.error) {
        out = String(Copy(out, ClassKey), record.error->className);
        out = String(Copy(out, ErrorMessageKey), record.error->message);
        *out++ = '}';
    } else {
        out = Copy(out, "null");
    }
    out = Copy(out, "}\n");
    output_.write(buffer_.data(), out - buffer_.data());
}
