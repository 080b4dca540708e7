// UTF-8 as a browser decodes it: a text either is well-formed, or each maximal part of an
// ill-formed byte sequence stands for one U+FFFD. The one decoder of UTF-8 in the program,
// for the inputs file, the link and strela-cli's JSON strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD"; // U+FFFD

// The sequence that a non-empty text starts with: a well-formed character (as the Unicode
// table of well-formed byte sequences has them: no overlong form, so no lead byte C0 or C1
// and no E0 80..9F or F0 80..8F; no surrogate, ED A0..BF; nothing beyond U+10FFFF, F4 90..
// and F5..FF), or else the maximal part of an ill-formed sequence, its bytes up to the first
// that cannot continue it (at least the first byte), which stands for one U+FFFD.
struct TUtf8Sequence {
    std::size_t length;
    bool wellFormed;
};
TUtf8Sequence Utf8SequenceAt(std::string_view text);

bool IsValidUtf8(std::string_view text);

// The text with each maximal part of an ill-formed sequence replaced by U+FFFD, as the
// decoder of URLSearchParams replaces it.
std::string WithReplacementCharacters(std::string_view text);
