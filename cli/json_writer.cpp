#include "cli/json_writer.h"

#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "cli/json_number_digits.h"
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

// Written here rather than by building a JSON value for each text and number: that is most
// of a record's cost, and the library's writer reads the C locale (localeconv) each time,
// which threads writing at once must not do.
namespace {

constexpr char Replacement[] = "\xEF\xBF\xBD"; // U+FFFD

// The UTF-8 sequence that the first byte of a text starts: how long it must be, and how many
// of its bytes are well formed, up to the first that cannot continue it (or the end of the
// text). That byte is then read again on its own, so that each broken sequence becomes one
// replacement character.
struct TSequence {
    std::size_t length;     // 1 to 4
    std::size_t wellFormed; // 0 for a byte that starts no sequence
};

TSequence SequenceAt(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return {1, 1};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        low = first == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = first == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;  // no overlong form
        high = first == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return {1, 0};
    }
    std::size_t i = 1;
    for (; i < length && i < text.size(); ++i) {
        const unsigned char next = byte(i);
        if (next < low || next > high)
            break;
        low = 0x80;
        high = 0xBF;
    }
    return {length, i};
}

void AppendEscaped(std::string& json, char c) {
    switch (c) {
    case '"':
        json += "\\\"";
        return;
    case '\\':
        json += "\\\\";
        return;
    case '\b':
        json += "\\b";
        return;
    case '\f':
        json += "\\f";
        return;
    case '\n':
        json += "\\n";
        return;
    case '\r':
        json += "\\r";
        return;
    case '\t':
        json += "\\t";
        return;
    default:
        break;
    }
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20) {
        constexpr char Hex[] = "0123456789abcdef";
        json += "\\u00";
        json += Hex[code >> 4];
        json += Hex[code & 0xF];
    } else {
        json += c;
    }
}

// Printable ASCII other than the quote and the backslash stands as it is, and DEL too.
bool Plain(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code <= 0x7F && c != '"' && c != '\\';
}

// The characters of a JSON string between its quotes.
void AppendStringContent(std::string& json, std::string_view text) {
    while (!text.empty()) {
        // A run of plain characters at once: a number text is one run.
        std::size_t plain = 0;
        while (plain < text.size() && Plain(text[plain]))
            ++plain;
        json.append(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty())
            break;
        const TSequence sequence = SequenceAt(text);
        if (sequence.length == 1 && sequence.wellFormed == 1) {
            AppendEscaped(json, text[0]);
            text.remove_prefix(1);
        } else if (sequence.wellFormed == sequence.length) {
            json.append(text.substr(0, sequence.length));
            text.remove_prefix(sequence.length);
        } else {
            json += Replacement;
            text.remove_prefix(std::max<std::size_t>(sequence.wellFormed, 1));
        }
    }
}

void AppendString(std::string& json, std::string_view text) {
    json += '"';
    AppendStringContent(json, text);
    json += '"';
}

// A number text holds digits, "-", "E", "INF" or "NAN" and the decimal mark: all plain
// unless the mark is not.
void AppendNumberTextContent(std::string& json, std::string_view text) {
    if (Plain(DecimalMark))
        json += text;
    else
        AppendStringContent(json, text);
}

void AppendWholeNumber(std::string& json, std::int64_t number) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    json.append(digits, result.ptr);
}

// Below 10^15 a whole number other than 0 comes from the library as its own digits: no
// shorter digits lie within half a unit of it, the unit being 1 or less, and the library
// writes up to 15 digits before the point in full; so it is written as an integer here, at a
// fraction of the cost.
constexpr double WholeNumberLimit = 1e15;

// The library's own digits, which read back to the same double, without its writer; "null"
// for what JSON has no number for, as the library writes it. From out on, at most 25
// characters; returns the end.
char* NumberChars(char* out, double value) {
    if (!std::isfinite(value))
        return std::copy_n("null", 4, out);
    if (value != 0 && std::fabs(value) < WholeNumberLimit && std::trunc(value) == value)
        return std::to_chars(out, out + 24, static_cast<std::int64_t>(value)).ptr;
    char* end = JsonNumberChars(out, value);
    // A whole number comes as "40.0"; the ".0" carries nothing.
    if (std::string_view(out, static_cast<std::size_t>(end - out)).ends_with(".0"))
        end -= 2;
    return end;
}

void AppendNumber(std::string& json, double value) {
    char chars[32];
    json.append(chars, NumberChars(chars, value));
}

// The name of each input with what stands before its value, after the first input's: made
// once rather than from its pieces for every record.
const std::array<std::string, InputFields.size()> InputOpenings = [] {
    std::array<std::string, InputFields.size()> openings;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        openings[i] = (i > 0 ? ", \"" : "\"") + std::string(InputFields[i].name) + "\": ";
    return openings;
}();

// The fixed beginning of each value's object, from the comma before it up to its text and
// the quote that opens it, by field number: made once, before any thread writes, rather than
// from its pieces for every value of every record.
const std::array<std::string, PublishedValueCount> ValueOpenings = [] {
    std::array<std::string, PublishedValueCount> openings;
    for (const TValueId id : PublicationOrder) {
        const int number = PublishedFieldNumber(id);
        openings[static_cast<std::size_t>(number - FirstResultField)] =
            ", {\"field\": \"Edit" + std::to_string(number) +
            "\", \"case\": " + (id.caseNumber == 0 ? "null" : std::to_string(id.caseNumber)) +
            ", \"name\": \"" + std::string(ResultFieldName(id.field)) + "\", \"text\": \"";
    }
    return openings;
}();

void AppendNumberOrNull(std::string& json, const std::optional<double>& value) {
    if (value)
        AppendNumber(json, *value);
    else
        json += "null";
}

} // namespace

std::string JsonString(const std::string& text) {
    std::string json;
    AppendString(json, text);
    return json;
}

std::string JsonNumber(double value) {
    std::string json;
    AppendNumber(json, value);
    return json;
}

void TJsonWriter::Write(const TCalculationRecord& record) {
    line_.clear();
    line_ += "{\"line\": ";
    AppendWholeNumber(line_, record.line);
    line_ += ", \"inputs\": {";
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        line_ += InputOpenings[i];
        AppendNumberOrNull(line_, record.inputs[i]);
    }
    line_ += "}, \"values\": [";
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        const TPublishedValue& published = record.values[i];
        const std::string_view opening = ValueOpenings[static_cast<std::size_t>(
            PublishedFieldNumber(published.id) - FirstResultField)];
        line_ += i == 0 ? opening.substr(2) : opening; // the first without its comma
        AppendNumberTextContent(line_, TNumberText(published.value));
        // The text's closing quote, the value and the object's end, put together first.
        constexpr std::string_view ValueKey = "\", \"value\": ";
        char rest[64];
        char* end = NumberChars(std::copy(ValueKey.begin(), ValueKey.end(), rest), published.value);
        *end++ = '}';
        line_.append(rest, end);
    }
    line_ += "], \"message\": ";
    if (record.validityMessage)
        AppendString(line_, *record.validityMessage);
    else
        line_ += "null";
    line_ += ", \"error\": ";
    if (record.error) {
        line_ += "{\"class\": ";
        AppendString(line_, record.error->className);
        line_ += ", \"message\": ";
        AppendString(line_, record.error->message);
        line_ += '}';
    } else {
        line_ += "null";
    }
    line_ += "}\n";
    output_ << line_;
}
