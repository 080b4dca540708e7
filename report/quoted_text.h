// Texts of the user's or of a file quoted in a message, with their control characters shown.
#pragma once

#include <string>
#include <string_view>

// The text with each control character shown as \xNN, its bytes in hexadecimal: those below
// the space, DEL, and U+0080 to U+009F as UTF-8 writes them (C2 80 to C2 9F). A message holds
// none of them, since a NUL would end it as a C string and the others would garble it or be
// taken as commands by a terminal, while the bytes can still be told. Every other byte stays.
std::string WithControlCharactersShown(std::string_view text);
