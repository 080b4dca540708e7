// NumberToText and TNumberText on every 64-bit pattern read as a double, by their overloads
// for doubles and for extended values, and on 80-bit patterns read as extended values, under
// both decimal marks: they never fail, and each text is exactly the text that the display's
// steps give when repeated in exact arithmetic; a double's text is that of the same extended
// value, however it is found.
#include "fuzz/fuzz_check.h"
#include "fuzz/number_text_steps.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

std::string Describe(ExtendedBits value, const std::string& text, const std::string& expected) {
    char described[64];
    std::snprintf(described, sizeof described, "%04X:%016llX", value.signExponent,
                  static_cast<unsigned long long>(value.significand));
    return described + (" shown as '" + text + "', not '" + expected + "'");
}

// Ten bytes in the unit's own encoding, the integer bit set exactly for normal values; fewer
// as a double.
Extended ValueOf(const std::uint8_t* data, std::size_t size) {
    if (size < 10) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data, std::min(size, sizeof bits));
        return Extended(std::bit_cast<double>(bits));
    }
    ExtendedBits bits;
    std::memcpy(&bits.significand, data, 8);
    std::memcpy(&bits.signExponent, data + 8, 2);
    const std::uint64_t integerBit = std::uint64_t{1} << 63;
    if ((bits.signExponent & 0x7FFF) == 0)
        bits.significand &= ~integerBit;
    else
        bits.significand |= integerBit;
    return Extended::FromBits(bits.signExponent, bits.significand);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Extended value = ValueOf(data, size);
    // Fewer than ten bytes are a double, read again here: the store would raise for an
    // infinity or a NaN.
    const bool isDouble = size < 10;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    const double asDouble = std::bit_cast<double>(bits);
    for (const char mark : {',', '.'}) {
        const std::string expected = ReferenceNumberToText(value.Bits(), mark);
        const auto check = [&](const char* property, auto show) {
            std::string text;
            try {
                text = std::string(show());
            } catch (...) {
                FuzzFailure(property, Describe(value.Bits(), "", "") + ": it failed");
            }
            FuzzCheck(text == expected, property, Describe(value.Bits(), text, expected));
        };
        check("NumberToText(Extended): the text of the display's steps",
              [&] { return NumberToText(value, mark); });
        check("TNumberText(Extended): the text of the display's steps",
              [&] { return std::string(TNumberText(value, mark).View()); });
        if (isDouble) {
            check("NumberToText(double): the text of the display's steps",
                  [&] { return NumberToText(asDouble, mark); });
            check("TNumberText(double): the text of the display's steps",
                  [&] { return std::string(TNumberText(asDouble, mark).View()); });
        }
    }
    return 0;
}
