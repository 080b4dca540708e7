// The report's parameters from any texts, as the dialog's fields and strela-cli's options
// hold them: each field keeps its text as the next reading takes it (set, kept and set again
// give the same texts); reading them never fails, and a problem names a parameter (or none,
// for several) and quotes a text typed for it, told in both languages; and the two decimal
// marks trade places: the texts with the marks traded, read under the other mark, give the
// same outcome, the same problem in the same place.
//   first byte ',' reads with ",", else "."; the rest holds the fields' texts in the order of
//   ReportParameterFields, separated by 0x1F.
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzzed_pieces.h"
#include "report/report_parameter_texts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

std::string Swapped(std::string text, char a, char b) {
    for (char& c : text)
        c = c == a ? b : c == b ? a : c;
    return text;
}

bool SameProblem(const TParameterProblem& a, const TParameterProblem& b) {
    return a.field == b.field && a.item == b.item && a.notARange == b.notARange &&
           a.figure == b.figure && a.fault.has_value() == b.fault.has_value() &&
           (!a.fault || a.fault->className == b.fault->className);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.empty())
        return 0;
    const char mark = bytes[0] == ',' ? ',' : '.';
    const char other = mark == ',' ? '.' : ',';
    const std::vector<std::string_view> fields = Split(bytes.substr(1), '\x1F');
    TReportParameterTexts texts;
    std::string description;
    for (std::size_t i = 0; i < ReportParameterFields.size() && i < fields.size(); ++i) {
        SetReportParameterField(texts, ReportParameterFields[i], fields[i]);
        description +=
            std::string(ReportParameterFields[i]) + "=" + std::string(fields[i]) + "\n  ";
    }
    TReportParameterTexts again;
    for (const std::string_view name : ReportParameterFields)
        SetReportParameterField(again, name, ReportParameterField(texts, name));
    FuzzCheck(again == texts, "each field keeps its text as the next reading takes it",
              description);

    const auto read = ReadReportParameters(texts, mark);
    TReportParameterTexts traded = texts;
    ForEachNumberText(traded, [&](std::string& text) { text = Swapped(text, mark, other); });
    const auto readTraded = ReadReportParameters(traded, other);
    const auto* problem = std::get_if<TParameterProblem>(&read);
    const auto* tradedProblem = std::get_if<TParameterProblem>(&readTraded);
    FuzzCheck((problem == nullptr) == (tradedProblem == nullptr) &&
                  (!problem || SameProblem(*problem, *tradedProblem)),
              "the texts with the marks traded read the same under the other mark", description);
    if (!problem)
        return 0;
    const bool named = problem->field.empty() ||
                       std::find(ReportParameterFields.begin(), ReportParameterFields.end(),
                                 problem->field) != ReportParameterFields.end();
    FuzzCheck(named, "a problem names a parameter", description);
    if (!problem->field.empty() && !problem->text.empty()) {
        const std::size_t row = static_cast<std::size_t>(
            std::find(ReportParameterFields.begin(), ReportParameterFields.end(), problem->field) -
            ReportParameterFields.begin());
        const std::vector<std::string>& typed = texts.typed[row];
        FuzzCheck(std::find(typed.begin(), typed.end(), problem->text) != typed.end(),
                  "a problem quotes a text typed for its parameter", description);
    }
    FuzzCheck(!UsageText(*problem).empty() && DialogText(*problem).ends_with("."),
              "a problem is told in both languages", description);
    return 0;
}
