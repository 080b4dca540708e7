#include "numbers/decimal_mark.h"

#include <langinfo.h>
#include <locale.h>

std::optional<std::string> UserDecimalSymbol() {
    // The empty name makes the C library look up LC_ALL, LC_NUMERIC and LANG itself.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (numeric == locale_t{})
        return std::nullopt;
    std::string symbol = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    return symbol;
}
