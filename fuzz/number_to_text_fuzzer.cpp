// NumberToText on every 64-bit pattern read as a double, and on 80-bit patterns read as
// extended values, under both decimal marks: it never fails, and its text is exactly the
// text that the display's steps give when repeated in exact arithmetic.
#include "fuzz/fuzz_check.h"
#include "fuzz/number_text_steps.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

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
    for (const char mark : {',', '.'}) {
        std::string text;
        try {
            text = NumberToText(value, mark);
        } catch (...) {
            FuzzFailure("NumberToText never fails", Describe(value.Bits(), "", ""));
        }
        const std::string expected = ReferenceNumberToText(value.Bits(), mark);
        FuzzCheck(text == expected, "the text of the display's steps",
                  Describe(value.Bits(), text, expected));
    }
    return 0;
}
