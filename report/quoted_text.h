// Texts of the user's or of a file quoted in a message, with their control characters shown.
#pragma once

#include <string>
#include <string_view>

// The text with each control character (those below the space, and DEL) shown as \xNN, its
// byte in hexadecimal. A message holds none, since a NUL would end it as a C string and a tab
// or an escape would garble it, while the byte can still be told. Every other byte stays.
std::string WithControlCharactersShown(std::string_view text);
