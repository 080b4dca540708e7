/*
 * Carries the report's parameters between typed texts and values. Texts are kept in one list per
 * parameter, in the order of ReportParameterRows; an empty list means not given.
 * ReadReportParameters converts them row by row, the rule's type choosing the Read overload, and
 * then checks the figures together. The first problem ends the reading and comes back in place of
 * the values, for UsageText or DialogText to put into words.
 */
#include "report/report_parameter_texts.h"

#include "numbers/numbers.h"
#include "report/quoted_text.h"

#include <charconv>

namespace {

// Only spaces and tabs part the items of a list; any other character stays in its item and goes to
// the number reader.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The parameter whose field the checks of the figures found their problem in; empty for none.
std::string_view FieldOf(TFigureProblem problem) {
    // A problem that several rows list goes to the first of them: MeanAnnualIncomplete is put down
    // to meanAnnualTemperature, whichever of the two was left out. None belongs to no row, even
    // where an unfilled place of a row's problems equals it.
    for (const TReportParameterRow& row : ReportParameterRows)
        for (const TFigureProblem each : row.problems)
            if (each == problem && problem != TFigureProblem::None)
                return row.name;
    return {};
}

// The number of one text, or its problem.
std::variant<double, TParameterProblem> ReadNumber(const TReportParameterRow& row, std::size_t item,
                                                   const std::string& text, char mark) {
    double value = 0;
    // A failed conversion comes back as a fault, and value is then not used. The text and its
    // place in the list go into the problem, since the messages quote the one and may count by the
    // other.
    std::optional<TFault> fault = GuardedCall([&] { value = StoredInputValue(text, mark); });
    if (!fault)
        return value;
    TParameterProblem problem;
    problem.field = row.name;
    problem.item = item;
    problem.text = text;
    problem.fault = std::move(fault);
    return problem;
}

// Each rule reads the texts of its parameter into its member, the number texts with decimal
// mark `mark`, or finds their problem.
using TReading = std::optional<TParameterProblem>;

TReading Read(const TTitleRule& rule, const TReportParameterRow&,
              const std::vector<std::string>& typed, char, TReportParameters& parameters) {
    parameters.title.*rule.value = typed.empty() ? "" : typed.front();
    return std::nullopt;
}

TReading Read(const TTemperatureRangeRule& rule, const TReportParameterRow& row,
              const std::vector<std::string>& typed, char, TReportParameters& parameters) {
    // With no text the member keeps the default that TReportParameters gives it.
    if (typed.empty())
        return std::nullopt;
    auto range = ReadTemperatureRange(typed.front());
    if (auto* problem = std::get_if<TParameterProblem>(&range)) {
        // ReadTemperatureRange works on a bare text and does not know its parameter, so the name
        // is filled in here.
        problem->field = row.name;
        return std::move(*problem);
    }
    parameters.*rule.value = std::get<TTemperatureRange>(range);
    return std::nullopt;
}

TReading Read(const TNumberRule& rule, const TReportParameterRow& row,
              const std::vector<std::string>& typed, char mark, TReportParameters& parameters) {
    if (typed.empty())
        return std::nullopt;
    auto number = ReadNumber(row, 0, typed.front(), mark);
    if (auto* problem = std::get_if<TParameterProblem>(&number))
        return std::move(*problem);
    parameters.*rule.value = std::get<double>(number);
    return std::nullopt;
}

TReading Read(const TNumberListRule& rule, const TReportParameterRow& row,
              const std::vector<std::string>& typed, char mark, TReportParameters& parameters) {
    // The numbers are appended in the order typed, so the member must start out empty, as it must
    // in the new parameters of each reading. The index goes along so that a message can name the
    // item.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        auto number = ReadNumber(row, i, typed[i], mark);
        if (auto* problem = std::get_if<TParameterProblem>(&number))
            return std::move(*problem);
        (parameters.*rule.values).push_back(std::get<double>(number));
    }
    return std::nullopt;
}

TReading Read(const TFlagRule& rule, const TReportParameterRow&,
              const std::vector<std::string>& typed, char, TReportParameters& parameters) {
    // The presence of an item alone switches the flag on; its text is not looked at.
    parameters.*rule.value = !typed.empty();
    return std::nullopt;
}

std::string FieldName(const TParameterProblem& problem) {
    const TReportParameterRow* row = ReportParameterRow(problem.field);
    // A problem without a parameter has no caption, and DialogText then leaves out the prefix.
    if (row == nullptr)
        return "";
    // A number of a list that does not convert is named by its place in the list.
    if (problem.fault && std::holds_alternative<TNumberListRule>(row->rule))
        return ParameterItemTitle(*row, problem.item);
    return std::string(ParameterTitle(*row));
}

} // namespace

std::string ReportParameterField(const TReportParameterTexts& texts, std::string_view name) {
    const TReportParameterRow* row = ReportParameterRow(name);
    if (row == nullptr)
        return "";
    // The row points into ReportParameterRows, so its distance from the start is the index of its
    // texts.
    const std::vector<std::string>& typed = texts.typed[row - ReportParameterRows];
    if (std::holds_alternative<TFlagRule>(row->rule))
        return typed.empty() ? "" : "1";
    std::string joined;
    // Items are joined by one space, whatever blanks parted them when typed: "120" and "95" give
    // "120 95".
    for (const std::string& item : typed)
        joined += (joined.empty() ? "" : " ") + item;
    return joined;
}

void SetReportParameterField(TReportParameterTexts& texts, std::string_view name,
                             std::string_view text) {
    const TReportParameterRow* row = ReportParameterRow(name);
    if (row == nullptr)
        return;
    std::vector<std::string>& typed = texts.typed[row - ReportParameterRows];
    // The new text replaces the old items, so an empty text takes the parameter back to not given.
    typed.clear();
    if (std::holds_alternative<TFlagRule>(row->rule)) {
        // Any text that is not empty counts as on, even "0", and is kept as "1".
        if (!text.empty())
            typed.emplace_back("1");
    } else if (std::holds_alternative<TNumberListRule>(row->rule)) {
        // Each turn skips one blank or takes one whole item, so runs of blanks make no empty
        // items: " 120  95" gives "120" and "95", and blanks alone give an empty list.
        for (std::size_t at = 0; at < text.size();) {
            if (IsBlank(text[at])) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < text.size() && !IsBlank(text[end]))
                ++end;
            typed.emplace_back(text.substr(at, end - at));
            at = end;
        }
    } else if (!text.empty()) {
        typed.emplace_back(text);
    }
}

void ForEachNumberText(TReportParameterTexts& texts,
                       const std::function<void(std::string&)>& change) {
    // The texts are changed in place. Titles and the temperature range are passed over, so a
    // change of decimal mark cannot touch a comma or point in a title.
    for (std::size_t i = 0; i < ReportParameterCount; ++i)
        if (ReadsNumbers(ReportParameterRows[i].rule))
            for (std::string& text : texts.typed[i])
                change(text);
}

std::variant<TTemperatureRange, TParameterProblem> ReadTemperatureRange(const std::string& text) {
    TParameterProblem problem;
    problem.text = text;
    // Set beforehand, so that each early return below reports a text of the wrong form; it is
    // cleared once the whole text has been read.
    problem.notARange = true;
    TTemperatureRange range;
    const char* next = text.data();
    const char* const end = text.data() + text.size();
    for (int* part : {&range.from, &range.to, &range.step}) {
        // A colon must stand before the second and third parts: "-40:40:5" gives from -40, to 40
        // and step 5, while "-40:40" ends without its last colon and is refused.
        if (part != &range.from) {
            if (next == end || *next != ':')
                return problem;
            ++next;
        }
        // from_chars takes a minus sign but no plus and no leading blank, and a number too large
        // for int is an error as well.
        const auto [stop, error] = std::from_chars(next, end, *part);
        if (error != std::errc())
            return problem;
        next = stop;
    }
    // Whatever follows the step is refused: in "0:40:2.5" the reading stops at the point.
    if (next != end)
        return problem;
    problem.notARange = false;
    // The form is right from here on; what can still be wrong is the values, and figure tells
    // which.
    problem.figure = CheckTemperatureRange(range);
    if (problem.figure != TFigureProblem::None)
        return problem;
    return range;
}

// Writes the form that ReadTemperatureRange reads, such as "-40:40:5".
std::string TemperatureRangeText(const TTemperatureRange& range) {
    return std::to_string(range.from) + ":" + std::to_string(range.to) + ":" +
           std::to_string(range.step);
}

std::variant<TReportParameters, TParameterProblem>
ReadReportParameters(const TReportParameterTexts& texts, char mark) {
    TReportParameters parameters;
    // The rows are read in their order, so of several bad texts the one of the earliest row is
    // reported.
    for (std::size_t i = 0; i < ReportParameterCount; ++i) {
        const TReportParameterRow& row = ReportParameterRows[i];
        TReading problem = std::visit(
            [&](const auto& rule) { return Read(rule, row, texts.typed[i], mark, parameters); },
            row.rule);
        if (problem)
            return std::move(*problem);
    }
    // These checks may weigh one parameter against another, such as a clearance against the
    // support height, so they wait until all texts are converted. Their problem carries a field
    // but no text.
    if (const TFigureProblem figure = CheckFigureOptions(parameters);
        figure != TFigureProblem::None) {
        TParameterProblem problem;
        problem.field = FieldOf(figure);
        problem.figure = figure;
        return problem;
    }
    return parameters;
}

std::string UsageText(const TParameterProblem& problem) {
    // A fault comes first, then a range of the wrong form; figure is consulted only when neither
    // is set.
    if (problem.fault)
        return problem.fault->message;
    if (problem.notARange)
        return "the temperatures must be FROM:TO:STEP in whole degrees";
    switch (problem.figure) {
    case TFigureProblem::TemperatureStep:
        return "the step of the temperatures must be a positive whole number";
    case TFigureProblem::TemperatureOrder:
        return "the last temperature must not be below the first";
    case TFigureProblem::TooManyTemperatures:
        return "at most " + std::to_string(MaxSagTensionRows) + " temperatures";
    case TFigureProblem::TooManySpans:
        return "at most " + std::to_string(MaxSectionSpans) + " spans in a section";
    case TFigureProblem::SpanNotPositive:
        return "each span of a section must be positive";
    case TFigureProblem::ClearanceWithoutHeight:
        return "the clearance needs the height of the supports";
    case TFigureProblem::MeanAnnualIncomplete:
        return "the mean annual temperature and its allowed stress go together: both or neither";
    case TFigureProblem::None:
        break;
    }
    return "";
}

std::string DialogText(const TParameterProblem& problem) {
    std::string reason;
    if (problem.fault)
        reason =
            problem.fault->className == "EOverflow"
                ? "число «" + WithControlCharactersShown(problem.text) + "» вне диапазона чисел"
                : "«" + WithControlCharactersShown(problem.text) + "» не число";
    else if (problem.notARange)
        reason = "нужно «от:до:шаг» в целых градусах, например -40:40:5";
    else
        switch (problem.figure) {
        case TFigureProblem::TemperatureStep:
            reason = "шаг должен быть целым положительным числом";
            break;
        case TFigureProblem::TemperatureOrder:
            reason = "последняя температура ниже первой";
            break;
        case TFigureProblem::TooManyTemperatures:
            reason = "не больше " + std::to_string(MaxSagTensionRows) + " строк таблицы";
            break;
        case TFigureProblem::TooManySpans:
            reason = "не больше " + std::to_string(MaxSectionSpans) + " пролётов";
            break;
        case TFigureProblem::SpanNotPositive:
            reason = "каждый пролёт должен быть больше нуля";
            break;
        case TFigureProblem::ClearanceWithoutHeight:
            reason = "нужна и высота подвеса провода";
            break;
        case TFigureProblem::MeanAnnualIncomplete:
            reason = "среднегодовая температура и допустимое напряжение при ней задаются вместе";
            break;
        case TFigureProblem::None:
            break;
        }
    // The caption leads and a full stop ends the sentence, so the reasons above carry neither.
    const std::string field = FieldName(problem);
    return (field.empty() ? "" : field + ": ") + reason + ".";
}
