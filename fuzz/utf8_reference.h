// UTF-8 decoded by the table of well-formed byte sequences of the Unicode standard, row by row,
// apart from the program's decoder: a sequence is a row's bytes, each within that row's range;
// an ill-formed sequence is replaced part by part, each part the longest start of a row (its
// lead byte alone when it starts none), as the standard's practice and URLSearchParams do.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8_reference {

struct TByteRange {
    unsigned char low, high;
};

struct TRow {
    std::size_t length;
    std::array<TByteRange, 4> bytes;
};

// Code points U+0000..U+007F, U+0080..U+07FF, U+0800..U+0FFF, U+1000..U+CFFF, U+D000..U+D7FF,
// U+E000..U+FFFF, U+10000..U+3FFFF, U+40000..U+FFFFF, U+100000..U+10FFFF.
constexpr TRow Rows[] = {
    {1, {{{0x00, 0x7F}}}},
    {2, {{{0xC2, 0xDF}, {0x80, 0xBF}}}},
    {3, {{{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}}}},
    {3, {{{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {3, {{{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}}}},
    {3, {{{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {4, {{{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {4, {{{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {4, {{{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}}},
};

struct TPart {
    std::size_t length;
    bool wellFormed;
};

inline bool In(TByteRange range, char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= range.low && byte <= range.high;
}

// The character or the ill-formed part that starts at `at`.
inline TPart PartAt(std::string_view text, std::size_t at) {
    for (const TRow& row : Rows) {
        if (!In(row.bytes[0], text[at]))
            continue;
        std::size_t matched = 1;
        while (matched < row.length && at + matched < text.size() &&
               In(row.bytes[matched], text[at + matched]))
            ++matched;
        return {matched, matched == row.length};
    }
    return {1, false};
}

inline bool WellFormed(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const TPart part = PartAt(text, at);
        if (!part.wellFormed)
            return false;
        at += part.length;
    }
    return true;
}

inline std::string Replaced(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const TPart part = PartAt(text, at);
        decoded += part.wellFormed ? text.substr(at, part.length) : "\xEF\xBF\xBD";
        at += part.length;
    }
    return decoded;
}

} // namespace utf8_reference
