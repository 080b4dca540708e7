// The UTF-8 check and the replacement of ill-formed parts on any bytes, against the standard's
// table of well-formed sequences decoded row by row (utf8_reference.h).
#include "fuzz/fuzz_check.h"
#include "fuzz/utf8_reference.h"
#include "session/utf8_text.h"

#include <cstdint>
#include <string>

namespace {

std::string Hex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += {Digits[byte >> 4], Digits[byte & 0xF], ' '};
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FuzzCheck(IsValidUtf8(bytes) == utf8_reference::WellFormed(bytes),
              "well-formed exactly when each character is a row of the table", Hex(bytes));
    const std::string replaced = WithReplacementCharacters(bytes);
    FuzzCheck(replaced == utf8_reference::Replaced(bytes),
              "each maximal ill-formed part one U+FFFD", Hex(bytes) + "\n  gives " + Hex(replaced));
    return 0;
}
