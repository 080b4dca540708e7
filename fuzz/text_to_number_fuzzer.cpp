// TextToNumber on arbitrary bytes, under both decimal marks: it returns a finite extended
// value or raises EConvertError naming the whole text; the same text gives the same value
// again; the sign of the value is the sign written; the unit's control word is unchanged.
#include "fuzz_check.h"
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"
#include "platform/errors.h"
#include "platform/fpu.h"

#include <cstdint>
#include <optional>

namespace {

std::optional<Extended> Convert(const std::string& text) {
    try {
        return TextToNumber(text);
    } catch (const EConvertError& error) {
        FuzzCheck(error.Message() == "'" + text + "' is not a valid floating point value",
                  "the conversion error names the whole text", error.Message());
        return std::nullopt;
    } catch (const std::exception& error) {
        FuzzFailure("only EConvertError leaves TextToNumber", error.what());
    }
}

bool WrittenNegative(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string::npos && text[first] == '-';
}

void CheckConversion(const std::string& text) {
    const std::optional<Extended> value = Convert(text);
    FuzzCheck(ReadFloatingPointUnit().controlWord == StartupControlWord,
              "the conversion restores the control word", text);
    if (!value)
        return;
    FuzzCheck(!IsInfinite(*value) && !IsNaN(*value),
              "a converted value lies within the extended range", text);
    FuzzCheck(IsNegative(*value) == WrittenNegative(text), "the value's sign is the sign written",
              text);
    const std::optional<Extended> again = Convert(text);
    FuzzCheck(again && again->Bits() == value->Bits(),
              "a text that converts gives the same value again", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char mark : {',', '.'}) {
        DecimalMark = mark;
        CheckConversion(text);
    }
    return 0;
}
