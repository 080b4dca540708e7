// The link's fragment both ways. Read: any bytes give the inputs and the title block's fields
// that URLSearchParams gives the page, by an application/x-www-form-urlencoded parser written
// here after its standard and the standard's table of UTF-8 (utf8_reference.h). Written: any
// work with UTF-8 texts and a usable ASCII mark gives a link of plain characters and %XX only
// that reads back as its texts and mark, and its base up to a "#" of its own.
//   first byte 'r': the rest is the fragment, its second byte the mark in force;
//   else: the rest holds the mark, A to alfa, and a base, separated by 0x1F.
#include "calc/line_loads.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzzed_pieces.h"
#include "fuzz/utf8_reference.h"
#include "numbers/decimal_mark.h"
#include "report/report_parameter_texts.h"
#include "session/inputs_link.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

int HexDigit(char c) {
    const std::string_view digits = "0123456789abcdef";
    const std::size_t lower = digits.find(c >= 'A' && c <= 'F' ? char(c - 'A' + 'a') : c);
    return lower == std::string_view::npos ? -1 : static_cast<int>(lower);
}

// "+" to a space, then percent-decoding: "%" and two hexadecimal digits a byte, any other "%"
// itself; then UTF-8 with each ill-formed part as U+FFFD.
std::string FormDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] == '+' ? ' ' : text[i];
        if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            bytes += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            bytes += c;
        }
    }
    return utf8_reference::Replaced(bytes);
}

// The name-value pairs in order.
std::vector<std::pair<std::string, std::string>> FormPairs(std::string_view fragment) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string_view sequence : Split(fragment, '&')) {
        if (sequence.empty())
            continue;
        const std::size_t equals = sequence.find('=');
        pairs.emplace_back(
            FormDecoded(sequence.substr(0, equals)),
            equals == std::string_view::npos ? "" : FormDecoded(sequence.substr(equals + 1)));
    }
    return pairs;
}

// URLSearchParams.get: the first pair of the name.
std::optional<std::string> Get(const std::vector<std::pair<std::string, std::string>>& pairs,
                               std::string_view name) {
    for (const auto& [key, value] : pairs)
        if (key == name)
            return value;
    return std::nullopt;
}

void CheckRead(std::string_view fragment, char markInForce) {
    const TKeptWork work = ReadInputsLinkFragment(fragment, markInForce);
    const auto pairs = FormPairs(fragment);
    TKeptWork expected;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        expected.inputs[i] = Get(pairs, InputFields[i].name).value_or("");
    // The title block's fields that the link gives, as their fields take them.
    for (const TReportParameterRow& row : ReportParameterRows)
        if (std::holds_alternative<TTitleRule>(row.rule))
            if (const std::optional<std::string> text = Get(pairs, row.name))
                SetReportParameterField(expected.report, row.name, *text);
    const std::optional<std::string> mark = Get(pairs, "mark");
    expected.mark = mark && IsUsableDecimalMark(*mark) ? (*mark)[0] : markInForce;
    FuzzCheck(work == expected, "the inputs and mark as URLSearchParams gives them",
              std::string(fragment));
}

bool Plain(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("*-._+&=").find(c) != std::string_view::npos;
}

void CheckWritten(std::string_view description) {
    const std::vector<std::string_view> texts = Split(description, '\x1F');
    const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : ""; };
    TKeptWork work;
    work.mark = text(0).empty() ? ',' : text(0)[0];
    // A mark of one byte that is not a character alone (from 0x80 on) comes back as U+FFFD.
    if (!IsUsableDecimalMark(std::string(1, work.mark)) ||
        !utf8_reference::WellFormed(std::string(1, work.mark)))
        return;
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        work.inputs[i] = text(1 + i);
        if (!utf8_reference::WellFormed(work.inputs[i]))
            return;
    }
    const std::string fragment = InputsLinkFragment(work);
    for (std::size_t i = 0; i < fragment.size(); ++i)
        FuzzCheck(Plain(fragment[i]) ||
                      (fragment[i] == '%' && i + 2 < fragment.size() &&
                       HexDigit(fragment[i + 1]) >= 0 && HexDigit(fragment[i + 2]) >= 0),
                  "a fragment of plain characters and %XX", fragment);
    FuzzCheck(ReadInputsLinkFragment(fragment, work.mark == ',' ? '.' : ',') == work,
              "a written link reads back as its texts and mark", fragment);
    const std::string_view base = text(10);
    const std::string link = InputsLink(base, work);
    FuzzCheck(link == std::string(base.substr(0, base.find('#'))) + "#" + fragment,
              "the link is its base up to its own \"#\", then \"#\" and the fragment", link);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() < 2)
        return 0;
    if (bytes[0] == 'r') {
        CheckRead(bytes.substr(2), bytes[1]);
    } else {
        CheckWritten(bytes.substr(1));
    }
    return 0;
}
