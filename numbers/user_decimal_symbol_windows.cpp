// Windows keeps the decimal symbol in the user's regional settings, read for the thread's
// locale as the system's own programs read it.
#include "numbers/decimal_mark.h"
#include "platform/windows_text.h"

#include <windows.h>

std::optional<std::string> UserDecimalSymbol() {
    wchar_t symbol[16]; // the settings allow at most three characters and the terminating zero
    const int length = GetLocaleInfoW(GetThreadLocale(), LOCALE_SDECIMAL, symbol, 16);
    if (length <= 0)
        return std::nullopt;
    return Utf8FromUtf16(std::wstring_view(symbol, static_cast<std::size_t>(length - 1)));
}
