#include "report/quoted_text.h"

#include "numbers/decimal_mark.h"

#include <cstdio>

std::string WithControlCharactersShown(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (IsControlCharacter(c)) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
            shown += code;
        } else {
            shown += c;
        }
    }
    return shown;
}
