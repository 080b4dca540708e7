// TextToNumber on arbitrary bytes, under both decimal marks: it gives exactly the bits that
// the conversion's steps give when repeated in exact arithmetic, or raises EConvertError
// naming the whole text exactly when they find no number; the unit's control word is left
// as it was.
//
// So that texts reach the scale bounds of the conversion (thousands of digits), the byte 1
// followed by two bytes n (low byte first) and a character stands for n copies of the
// character; the expanded text is at most 1 MiB, the longest line that strela-cli takes.
#include "fuzz/fuzz_check.h"
#include "fuzz/number_text_steps.h"
#include "numbers/numbers.h"
#include "platform/errors.h"
#include "platform/fpu.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

constexpr std::uint8_t RunMark = 1;
constexpr std::size_t LongestText = std::size_t{1} << 20;

std::string Expanded(const std::uint8_t* data, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size && text.size() < LongestText; ++i) {
        if (data[i] != RunMark || i + 3 >= size) {
            text += static_cast<char>(data[i]);
            continue;
        }
        const std::size_t count = data[i + 1] | std::size_t{data[i + 2]} << 8;
        text.append(std::min(count, LongestText - text.size()), static_cast<char>(data[i + 3]));
        i += 3;
    }
    return text;
}

// The text itself when short, otherwise its length and ends.
std::string Describe(const std::string& text) {
    if (text.size() <= 200)
        return "'" + text + "'";
    return std::to_string(text.size()) + " bytes '" + text.substr(0, 80) + "' ... '" +
           text.substr(text.size() - 80) + "'";
}

std::string Show(ExtendedBits x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent,
                  static_cast<unsigned long long>(x.significand));
    return text;
}

std::optional<ExtendedBits> Convert(const std::string& text, char mark) {
    try {
        return TextToNumber(text, mark).Bits();
    } catch (const EConvertError& error) {
        FuzzCheck(error.Message() == "'" + text + "' is not a valid floating point value",
                  "the conversion error names the whole text", Describe(text));
        return std::nullopt;
    } catch (const std::exception& error) {
        FuzzFailure("only EConvertError leaves TextToNumber", error.what());
    }
}

void CheckConversion(const std::string& text, char mark) {
    const std::optional<ExtendedBits> value = Convert(text, mark);
    FuzzCheck(ReadFloatingPointUnit().controlWord == StartupControlWord,
              "the conversion restores the control word", Describe(text));
    const std::optional<ExtendedBits> expected = ReferenceTextToNumber(text, mark);
    FuzzCheck(value == expected, "the value of the conversion's steps, or no number",
              Describe(text) + " under '" + mark + "': " + (value ? Show(*value) : "no number") +
                  ", not " + (expected ? Show(*expected) : "no number"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Expanded(data, size);
    for (const char mark : {',', '.'})
        CheckConversion(text, mark);
    return 0;
}
