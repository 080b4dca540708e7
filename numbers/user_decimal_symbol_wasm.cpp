// WebAssembly's C library has no locales of its own: the decimal symbol comes from the host's
// Intl, for the locale that the environment names under node (LC_ALL first, then
// LC_NUMERIC, then LANG, as the C library reads them), for the browser's language in a page.
#include "numbers/decimal_mark.h"

#include <cstdlib>
#include <emscripten.h>

namespace {

// The symbol as a text that the caller frees, or none.
// clang-format off
EM_JS(char*, HostDecimalSymbol, (), {
    let tag = null;
    if (typeof process === "object" && process.env) {
        const name = process.env.LC_ALL || process.env.LC_NUMERIC || process.env.LANG || "C";
        const language = name.split(/[.@]/)[0];
        if (language !== "C" && language !== "POSIX")
            tag = language.replace(/_/g, "-");
        else
            return allocateUTF8(".");
    } else if (typeof navigator === "object") {
        tag = navigator.language;
    }
    try {
        if (!tag || Intl.NumberFormat.supportedLocalesOf([tag]).length === 0)
            return 0;
        const parts = new Intl.NumberFormat(tag).formatToParts(1.5);
        const decimal = parts.find((part) => part.type === "decimal");
        return decimal ? allocateUTF8(decimal.value) : 0;
    } catch (error) {
        return 0;
    }
});
// clang-format on

} // namespace

std::optional<std::string> UserDecimalSymbol() {
    char* symbol = HostDecimalSymbol();
    if (symbol == nullptr)
        return std::nullopt;
    std::string text = symbol;
    std::free(symbol);
    return text;
}
