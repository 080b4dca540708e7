#include "numbers/decimal_mark.h"

char DecimalMark = '.';

void LoadDecimalMark() {
    LoadDecimalMark(UserDecimalSymbol());
}

void LoadDecimalMark(const std::optional<std::string>& symbol) {
    DecimalMark = DecimalMarkFromSymbol(symbol);
}

char DecimalMarkFromSymbol(const std::optional<std::string>& symbol) {
    if (symbol && symbol->size() == 1)
        return symbol->front();
    return '.';
}

bool IsUsableDecimalMark(std::string_view mark) {
    // The control characters are those below the space, and DEL.
    return mark.size() == 1 && static_cast<unsigned char>(mark[0]) > ' ' && mark[0] != '\x7F' &&
           std::string_view("0123456789+-eE").find(mark[0]) == std::string_view::npos;
}
