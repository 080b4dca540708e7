/*
 * Writes a kept work as the fragment of a link and reads one back. Writing joins encoded NAME=TEXT
 * pairs with "&": the inputs, the title block's fields, then the mark. Reading cuts the fragment
 * at each "&" and "=" before it decodes, so these signs inside a text, which are written as %XX,
 * do not divide it. Reading refuses nothing: what it does not know it passes over, and the input
 * texts are not checked as numbers.
 */
#include "session/inputs_link.h"

#include "numbers/decimal_mark.h"
#include "session/utf8_text.h"

#include <optional>

namespace {

constexpr std::string_view MarkName = "mark";
constexpr char HexDigits[] = "0123456789ABCDEF";

// application/x-www-form-urlencoded: the ASCII letters and digits and "*-._" stand as they
// are, a space as "+", every other byte as %XX.
void AppendEncoded(std::string& encoded, std::string_view text) {
    for (const char c : text) {
        // Unsigned, because a byte above 0x7F in a signed char would shift to a negative index
        // into HexDigits.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z') || std::string_view("*-._").find(c) != std::string::npos)
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else {
            // The high half of the byte goes first: a comma is 0x2C, so 2 and 12 give "%2C". A
            // character of several bytes becomes several such groups.
            encoded += '%';
            encoded += HexDigits[byte >> 4];
            encoded += HexDigits[byte & 0xF];
        }
    }
}

void AppendPair(std::string& fragment, std::string_view name, std::string_view text) {
    if (!fragment.empty())
        fragment += '&';
    AppendEncoded(fragment, name);
    fragment += '=';
    AppendEncoded(fragment, text);
}

std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Small letters are read too, though AppendEncoded writes capitals.
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

// "+" is a space and %XX the byte XX; a "%" without two hexadecimal digits stays as it is.
// The bytes are then read as UTF-8, each ill-formed part as U+FFFD.
std::string Decoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Tested on the text before decoding, so "%2B" gives a real plus sign and not a space.
        if (text[i] == '+') {
            bytes += ' ';
            continue;
        }
        // Both digits must lie inside the text: "%2" at the very end stays as it is. In "%2C" the
        // digits 2 and 12 make 2 * 16 + 12 = 44, the comma.
        const std::optional<int> high =
            text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : std::nullopt;
        const std::optional<int> low = high ? HexValue(text[i + 2]) : std::nullopt;
        if (low) {
            bytes += static_cast<char>(*high * 16 + *low);
            i += 2;
        } else
            bytes += text[i];
    }
    // Done once over all the bytes, since one character may be spread over several %XX groups.
    return WithReplacementCharacters(bytes);
}

} // namespace

std::string InputsLinkFragment(const TKeptWork& work) {
    std::string fragment;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        if (!work.inputs[i].empty())
            AppendPair(fragment, InputFields[i].name, work.inputs[i]);
    for (const TReportParameterRow& row : ReportParameterRows)
        if (std::holds_alternative<TTitleRule>(row.rule)) {
            const std::string text = ReportParameterField(work.report, row.name);
            if (!text.empty())
                AppendPair(fragment, row.name, text);
        }
    // Written even when no field is filled in, so the fragment is never empty.
    AppendPair(fragment, MarkName, std::string(1, work.mark));
    return fragment;
}

TKeptWork ReadInputsLinkFragment(std::string_view fragment, char markInForce) {
    TKeptWork work;
    std::array<bool, InputFields.size()> given{};
    std::array<bool, ReportParameterCount> titleGiven{};
    std::optional<std::string> mark;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view pair = fragment.substr(0, end);
        // Without a further "&" the rest becomes empty, which ends the loop.
        fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        const std::string name = Decoded(pair.substr(0, equals));
        const std::string text =
            equals == std::string_view::npos ? "" : Decoded(pair.substr(equals + 1));
        // The first of a name that comes twice counts, as URLSearchParams.get takes it.
        if (name == MarkName && !mark)
            mark = text;
        for (std::size_t i = 0; i < InputFields.size(); ++i)
            if (name == InputFields[i].name && !given[i]) {
                // A flag of its own, as an empty text may also be given: "L=&L=200" leaves the
                // input empty.
                given[i] = true;
                work.inputs[i] = text;
            }
        for (std::size_t i = 0; i < ReportParameterCount; ++i)
            if (name == ReportParameterRows[i].name &&
                std::holds_alternative<TTitleRule>(ReportParameterRows[i].rule) && !titleGiven[i]) {
                titleGiven[i] = true;
                SetReportParameterField(work.report, name, text);
            }
    }
    // Only the mark is set here; the texts are not rewritten, so a caller that works under another
    // mark has to pass the result through UnderDecimalMark.
    work.mark = mark && IsUsableDecimalMark(*mark) ? mark->front() : markInForce;
    return work;
}

std::string InputsLink(std::string_view base, const TKeptWork& work) {
    // A fragment that the base already has gives way to the inputs'.
    return std::string(base.substr(0, base.find('#'))) + "#" + InputsLinkFragment(work);
}
