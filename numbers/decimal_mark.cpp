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
