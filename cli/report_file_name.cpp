/*
 * Makes a report's file name in two steps: VariantInFileName decodes the variant one code point at
 * a time and keeps the listed letters and digits, and ReportFileName puts the result after the
 * number. ReportFileName adds its part as it stands, so a raw variant must go through
 * VariantInFileName first.
 */
#include "cli/report_file_name.h"

#include <cstdio>
#include <optional>

namespace {

// The code point of the UTF-8 sequence at text[i], with its length; none for an ill-formed
// one, whose first byte alone is then passed over.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char first = byte(0);
    length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length == 0 || first > 0xF4 || i + length > text.size()) {
        length = 1;
        return std::nullopt;
    }
    // The shift leaves the payload bits of the first byte: for D0 B2, 0xD0 & 0x1F is 0x10, and
    // 0x10 << 6 | 0x32 gives 0x432.
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) {
            length = 1;
            return std::nullopt;
        }
        code = code << 6 | (byte(k) & 0x3F);
    }
    // The least code that needs each length, indexed by length; a smaller one is an overlong
    // spelling.
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        length = 1;
        return std::nullopt;
    }
    return code;
}

bool KeptInName(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || // Latin letters
           (c >= 0x388 && c <= 0x3FF && c != 0x38B && c != 0x38D && c != 0x3A2 &&
            c != 0x3F6) || // Greek
           (c >= 0x400 && c <= 0x481) ||
           (c >= 0x48A && c <= 0x52F); // Cyrillic
}

} // namespace

std::string VariantInFileName(std::string_view variant) {
    std::string part;
    std::size_t characters = 0;
    bool dash = false; // a '-' is due before the next character kept
    for (std::size_t i = 0, length = 0; i < variant.size() && characters < LongestVariantInName;
         i += length) {
        const std::optional<char32_t> c = NextCodePoint(variant, i, length);
        if (!c || !KeptInName(*c)) {
            // A run at the start leaves no dash due, and one at the end is never written: "/a//b-"
            // gives "a-b".
            dash = !part.empty();
            continue;
        }
        if (dash) {
            // With 63 characters kept, a dash and the next character would make 65, so the part
            // ends at 63.
            if (characters + 2 > LongestVariantInName)
                break; // no dash at the end
            part += '-';
            ++characters;
        }
        dash = false;
        part.append(variant.substr(i, length));
        ++characters;
    }
    return part;
}

std::string ReportFileName(std::int64_t number, std::string_view variantPart) {
    char digits[24];
    // At least four digits: 7 gives "0007", 12345 stays whole. The longest 64-bit value, with its
    // sign and the final zero, fits in 24 bytes.
    std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(number));
    return std::string(digits) + (variantPart.empty() ? "" : "-") + std::string(variantPart) +
           ".html";
}
