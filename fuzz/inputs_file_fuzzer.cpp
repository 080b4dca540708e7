// The inputs file both ways. Read: any bytes under either decimal mark never fail; a refusal
// names its line, one the text has, and comes no later than the first line that is not UTF-8
// by the standard's table (utf8_reference.h) or the first line when that is not the format's;
// work read is in the mark in force and reads back from its own file as it is. Written: any
// work, its texts any bytes, is refused exactly when a text has a line end, is not UTF-8 or
// its mark could not be read back, and otherwise reads back as the same texts and parameters,
// in the same mark or, under the other mark, with the two marks trading places in its texts.
//   first byte 'r': the rest is the file; its second byte ',' reads it under ",", else ".".
//   else: the rest holds the work's texts separated by 0x1F: the mark, A to alfa, then the
//   report's parameters in the order of their names, each as the dialog's field takes it.
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzzed_pieces.h"
#include "fuzz/utf8_reference.h"
#include "numbers/decimal_mark.h"
#include "session/inputs_file.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr std::string_view FirstLine = "strela-inputs 1";

void CheckRead(std::string_view text, char mark) {
    const auto read = ReadInputsFile(text, mark);
    std::string_view body = text;
    if (body.starts_with("\xEF\xBB\xBF"))
        body.remove_prefix(3);
    std::vector<std::string_view> lines = Split(body, '\n');
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back(); // the line end of the last line
    std::size_t firstBad = 0;
    for (std::size_t i = 0; i < lines.size() && firstBad == 0; ++i)
        if (!utf8_reference::WellFormed(lines[i]))
            firstBad = i + 1;
    std::string_view first = lines[0];
    if (first.ends_with('\r'))
        first.remove_suffix(1);
    if (first != FirstLine)
        firstBad = 1;

    if (const auto* problem = std::get_if<TInputsFileProblem>(&read)) {
        FuzzCheck(
            problem->line >= 1 && problem->line <= lines.size() &&
                problem->message.starts_with("Строка " + std::to_string(problem->line) + ": "),
            "a refusal names one of the file's lines", problem->message);
        FuzzCheck(firstBad == 0 || problem->line <= firstBad,
                  "refused no later than at the first line that is not UTF-8 or the format's",
                  problem->message);
        return;
    }
    FuzzCheck(firstBad == 0, "a file with a line that is not UTF-8 or the format's is refused",
              std::string(text));
    const TKeptWork& work = std::get<TKeptWork>(read);
    FuzzCheck(work.mark == mark, "the work read is in the mark in force", std::string(text));
    const auto again = ReadInputsFile(InputsFileText(work), mark);
    FuzzCheck(std::holds_alternative<TKeptWork>(again) && std::get<TKeptWork>(again) == work,
              "the work read reads back from its own file as it is", std::string(text));
}

bool HasLineEnd(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The text with the two marks trading places.
std::string Swapped(std::string text, char a, char b) {
    for (char& c : text)
        c = c == a ? b : c == b ? a : c;
    return text;
}

// The same file with a byte-order mark, CR LF line ends, a comment and blank lines of spaces
// and tabs before each line, and its lines after the first in the reverse order.
std::string Variant(std::string_view file) {
    std::vector<std::string_view> lines = Split(file, '\n');
    lines.pop_back(); // after the last line end
    std::string variant = "\xEF\xBB\xBF" + std::string(lines[0]) + "\r\n";
    for (std::size_t i = lines.size() - 1; i >= 1; --i)
        variant += "# =\r\n \t\r\n\n" + std::string(lines[i]) + "\r\n";
    return variant;
}

void CheckWritten(std::string_view description) {
    const std::vector<std::string_view> texts = Split(description, '\x1F');
    const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : ""; };
    TKeptWork work;
    const std::string_view mark = text(0);
    work.mark = mark.empty() ? '.' : mark[0];
    for (std::size_t i = 0; i < work.inputs.size(); ++i)
        work.inputs[i] = text(1 + i);
    for (std::size_t i = 0; i < ReportParameterFields.size(); ++i)
        SetReportParameterField(work.report, ReportParameterFields[i], text(10 + i));

    bool holdable = IsUsableDecimalMark(std::string(1, work.mark)) &&
                    utf8_reference::WellFormed(std::string(1, work.mark));
    for (std::size_t i = 1; i < 10 + ReportParameterFields.size(); ++i) {
        const std::string field =
            i < 10 ? work.inputs[i - 1]
                   : ReportParameterField(work.report, ReportParameterFields[i - 10]);
        holdable = holdable && !HasLineEnd(field) && utf8_reference::WellFormed(field);
    }
    const std::optional<std::string> why = WhyInputsFileCannotHold(work);
    FuzzCheck(why.has_value() == !holdable && (!why || !why->empty()),
              "a work is refused exactly for a line end, a text not UTF-8 or an unusable mark",
              std::string(description));
    if (why)
        return;
    const std::string file = InputsFileText(work);
    for (const char readMark : {',', '.', ';'}) {
        if (!IsUsableDecimalMark(std::string(1, readMark)))
            continue;
        const auto read = ReadInputsFile(file, readMark);
        TKeptWork expected = work;
        if (readMark != work.mark) {
            for (std::string& input : expected.inputs)
                input = Swapped(input, work.mark, readMark);
            ForEachNumberText(expected.report, [&](std::string& number) {
                number = Swapped(number, work.mark, readMark);
            });
            expected.mark = readMark;
        }
        if (const auto* problem = std::get_if<TInputsFileProblem>(&read)) {
            // Only the report's parameters can be refused, as the dialog refuses them.
            const auto parameters = ReadReportParameters(expected.report, readMark);
            const auto* refused = std::get_if<TParameterProblem>(&parameters);
            FuzzCheck(refused && problem->message.ends_with(": " + DialogText(*refused)),
                      "a written file is refused only for its parameters, as the dialog is",
                      problem->message + "\n" + file);
            continue;
        }
        FuzzCheck(std::get<TKeptWork>(read) == expected,
                  "a written work reads back with its texts, mark and parameters",
                  std::string(description) + "\n  under " + readMark + "\n" + file);
        const std::string variant = Variant(file);
        const auto readVariant = ReadInputsFile(variant, readMark);
        FuzzCheck(std::holds_alternative<TKeptWork>(readVariant) &&
                      std::get<TKeptWork>(readVariant) == expected,
                  "a byte-order mark, CR LF, comments, blank lines and any order read the same",
                  variant);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.empty())
        return 0;
    if (bytes[0] == 'r') {
        CheckRead(bytes.substr(1), bytes.size() > 1 && bytes[1] == ',' ? ',' : '.');
    } else {
        CheckWritten(bytes.substr(1));
    }
    return 0;
}
