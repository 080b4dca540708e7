// The decimal separator of every number text, from the user's regional settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The mark is one 8-bit character, held by whoever converts texts (the session of a window,
// strela-cli's options) and passed to every conversion; nothing holds it for the process.

// The decimal mark of the regional settings: the first character of the decimal symbol when
// that is a single 8-bit character, "." otherwise. A window takes it at start-up and again on
// a change of the settings.
char LoadDecimalMark();

// The mark that a decimal symbol gives: its one byte, or "." when there is none (settings that
// give none), when it is empty or when it is longer (a multibyte character included).
char DecimalMarkFromSymbol(const std::optional<std::string>& symbol);

// The decimal symbol of the user's regional settings: the numeric category of the locale
// that the environment names, LC_ALL first, then LC_NUMERIC, then LANG, resolved by the C
// library as setlocale would, but without changing the process's locale. Nothing when the
// named locale is not installed. In WebAssembly, the host's symbol for that locale under
// node, and for the browser's language in a page.
std::optional<std::string> UserDecimalSymbol();

// Whether a byte is a control character: those below the space, and DEL.
bool IsControlCharacter(char c);

// Whether a text can be a decimal mark: one 8-bit character that cannot be taken for a part of
// a number or for a separator, so no digit, sign, E, e, space or control character.
bool IsUsableDecimalMark(std::string_view mark);
