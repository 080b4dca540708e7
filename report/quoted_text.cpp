/*
 * Replaces control characters by visible hexadecimal codes and copies every other byte; the helper
 * tells how many bytes to replace at each position.
 */
#include "report/quoted_text.h"

#include "numbers/decimal_mark.h"

#include <cstdio>

namespace {

// How many bytes of the control character that the text starts with; 0 for none.
std::size_t ControlCharacterLength(std::string_view text) {
    // Reads the first byte, so the text must not be empty; the caller's loop ensures it.
    if (IsControlCharacter(text[0]))
        return 1;
    const auto second = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
    const bool c1 = text[0] == '\xC2' && second >= 0x80 && second <= 0x9F;
    return c1 ? 2 : 0;
}

} // namespace

std::string WithControlCharactersShown(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = ControlCharacterLength(text.substr(at));
        if (length == 0) {
            shown += text[at++];
            continue;
        }
        for (const char c : text.substr(at, length)) {
            // Four characters and the closing NUL; without the cast below, a negative char would
            // print as eight digits.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
            shown += code;
        }
        at += length;
    }
    return shown;
}
