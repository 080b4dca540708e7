#include "report/notation.h"

#include "report/report_style.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The window's names that the sheet writes otherwise.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Renamed{{
    {"sigma", "σ"},
    {"alfa", "α"},
    {"Qlda", "Q_г"},
    {"Qgor", "Q_в"},
    {"Qvert", "Q_верт"},
}};

// What stands between symbols: blanks, brackets and the operators that are not part of a
// subscript (a minus inside a symbol, as in σ_t−, is).
constexpr std::array<std::string_view, 17> Separators{" ", "·", "/", "(", ")", "+", "=", ",", ";",
                                                      ":", "²", "³", "√", "[", "]", "{", "}"};

constexpr std::array<std::string_view, 4> GreekBases{"σ", "α", "γ", "Δ"};

std::size_t SeparatorAt(std::string_view text, std::size_t at) {
    for (const std::string_view separator : Separators)
        if (text.substr(at, separator.size()) == separator)
            return separator.size();
    return 0;
}

bool IsLatin(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the one letter a symbol starts with, or 0.
std::size_t BaseLetter(std::string_view token) {
    if (!token.empty() && IsLatin(token[0]))
        return 1;
    for (const std::string_view greek : GreekBases)
        if (token.substr(0, greek.size()) == greek)
            return greek.size();
    return 0;
}

// How a subscript is written: the tags around it in the page's text, or in a drawing's.
struct TSubscript {
    std::string_view opening, closing;
};
constexpr TSubscript PageSubscript{"<sub>", "</sub>"};
const TSubscript& DrawingSubscript() {
    static const std::string opening = std::string("<tspan ") + DrawingSubscriptAttributes + ">";
    static const TSubscript subscript{opening, "</tspan>"};
    return subscript;
}

// "Q1" → Q<sub>1</sub>, "L_кр" → L<sub>кр</sub>, "L2к" → L<sub>2к</sub>; other tokens as they
// stand.
std::string Token(std::string_view token, const TSubscript& subscript) {
    for (const auto& [window, sheet] : Renamed)
        if (token == window)
            token = sheet;
    const std::size_t base = BaseLetter(token);
    if (base == 0 || base == token.size())
        return std::string(token);
    const bool underscore = token[base] == '_' && base + 1 < token.size();
    if (!underscore && !IsDigit(token[base]))
        return std::string(token);
    return std::string(token.substr(0, base)) + std::string(subscript.opening) +
           std::string(token.substr(base + (underscore ? 1 : 0))) + std::string(subscript.closing);
}

// A run of text between tags, already escaped: its entities stand as they are.
std::string TextWithNotation(std::string_view text, const TSubscript& subscript) {
    std::string html;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t separator = at < text.size() ? SeparatorAt(text, at) : 1;
        if (at < text.size() && text[at] == '&')
            separator = std::min(text.find(';', at), text.size() - 1) - at + 1;
        if (separator == 0) {
            ++at;
            continue;
        }
        html += Token(text.substr(start, at - start), subscript);
        html += text.substr(at, separator);
        at += separator;
        start = at;
    }
    return html;
}

// The elements whose content is not the report's own text: a drawing's title, which a screen
// reader speaks, among them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> LeftAlone{{
    {"<style", "</style>"},
    {"<title", "</title>"},
    {"<table class=\"title-block\"", "</table>"},
    {"<section class=\"title-page\"", "</section>"},
}};

} // namespace

std::string WithNotation(std::string_view html) {
    std::string written;
    bool inDrawing = false;
    for (std::size_t at = 0; at < html.size();) {
        if (html[at] != '<') {
            const std::size_t tag = std::min(html.find('<', at), html.size());
            written += TextWithNotation(html.substr(at, tag - at),
                                        inDrawing ? DrawingSubscript() : PageSubscript);
            at = tag;
            continue;
        }
        // A piece of markup runs to its end, or to the end of what is given.
        const auto through = [&](std::string_view closing) {
            const std::size_t found = html.find(closing, at);
            return found == std::string_view::npos ? html.size() : found + closing.size();
        };
        if (html.substr(at, 4) == "<svg" || html.substr(at, 6) == "</svg>")
            inDrawing = html[at + 1] == 's';
        std::size_t end = through(">");
        for (const auto& [opening, closing] : LeftAlone)
            if (html.substr(at, opening.size()) == opening)
                end = through(closing);
        written += html.substr(at, end - at);
        at = end;
    }
    return written;
}
