/*
 * Reduces the locale's decimal symbol to one byte and tests candidate marks.
 */
#include "numbers/decimal_mark.h"

char LoadDecimalMark() {
    return DecimalMarkFromSymbol(UserDecimalSymbol());
}

char DecimalMarkFromSymbol(const std::optional<std::string>& symbol) {
    if (symbol && symbol->size() == 1)
        return symbol->front();
    return '.';
}

bool IsControlCharacter(char c) {
    // Without the cast, bytes from 0x80 up would count as control characters where char is signed.
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

bool IsUsableDecimalMark(std::string_view mark) {
    return mark.size() == 1 && !IsControlCharacter(mark[0]) &&
           std::string_view("0123456789+-eE ").find(mark[0]) == std::string_view::npos;
}
