// Windows' UTF-16 texts and the UTF-8 that the program works in (Windows builds only).
#pragma once

#include <string>
#include <string_view>

// Characters that UTF-16 cannot hold in the other form become U+FFFD.
std::string Utf8FromUtf16(std::wstring_view text);
std::wstring Utf16FromUtf8(std::string_view text);
