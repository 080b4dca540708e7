#include "report/report_parameter_texts.h"

#include "numbers/numbers.h"

#include <charconv>
#include <tuple>

namespace {

// The fields of the title block by their names; Title is TTitleBlock, const or not.
template <class Title>
auto TitleField(Title& title, std::string_view name) -> decltype(&title.student) {
    for (const auto& [field, text] :
         {std::pair{"student", &title.student}, std::pair{"group", &title.group},
          std::pair{"variant", &title.variant}, std::pair{"teacher", &title.teacher},
          std::pair{"date", &title.date}})
        if (name == field)
            return text;
    return nullptr;
}

template <class Texts>
auto NumberField(Texts& texts, std::string_view name) -> decltype(&texts.clearance) {
    if (name == "supportHeight")
        return &texts.supportHeight;
    if (name == "clearance")
        return &texts.clearance;
    return nullptr;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The field where the checks of the figures found their problem.
TParameterField FieldOf(TFigureProblem problem) {
    switch (problem) {
    case TFigureProblem::TemperatureStep:
    case TFigureProblem::TemperatureOrder:
    case TFigureProblem::TooManyTemperatures:
        return TParameterField::Temperatures;
    case TFigureProblem::TooManySpans:
    case TFigureProblem::SpanNotPositive:
        return TParameterField::Span;
    case TFigureProblem::ClearanceWithoutHeight:
        return TParameterField::Clearance;
    case TFigureProblem::None:
        break;
    }
    return TParameterField::None;
}

// The number of one field's text, or its problem.
std::variant<double, TParameterProblem> ReadNumber(TParameterField field, std::size_t span,
                                                   const std::string& text, char mark) {
    double value = 0;
    std::optional<TFault> fault = GuardedCall([&] { value = StoredInputValue(text, mark); });
    if (!fault)
        return value;
    TParameterProblem problem;
    problem.field = field;
    problem.span = span;
    problem.text = text;
    problem.fault = std::move(fault);
    return problem;
}

std::string FieldName(const TParameterProblem& problem) {
    switch (problem.field) {
    case TParameterField::Temperatures:
        return "Температуры таблицы";
    case TParameterField::Span:
        return problem.fault ? "Пролёт " + std::to_string(problem.span + 1) + " анкерного участка"
                             : "Пролёты анкерного участка";
    case TParameterField::SupportHeight:
        return "Высота подвеса провода";
    case TParameterField::Clearance:
        return "Требуемый габарит";
    case TParameterField::None:
        break;
    }
    return "";
}

} // namespace

std::string ReportParameterField(const TReportParameterTexts& texts, std::string_view name) {
    if (const std::string* text = TitleField(texts.title, name))
        return *text;
    if (const std::optional<std::string>* number = NumberField(texts, name))
        return number->value_or("");
    if (name == "temperatures")
        return texts.temperatures;
    if (name == "spans") {
        std::string joined;
        for (const std::string& span : texts.spans)
            joined += (joined.empty() ? "" : " ") + span;
        return joined;
    }
    if (name == "steps")
        return texts.steps ? "1" : "";
    return "";
}

void SetReportParameterField(TReportParameterTexts& texts, std::string_view name,
                             std::string_view text) {
    if (std::string* title = TitleField(texts.title, name))
        *title = text;
    else if (std::optional<std::string>* number = NumberField(texts, name))
        *number = text.empty() ? std::nullopt : std::optional<std::string>(text);
    else if (name == "temperatures")
        texts.temperatures = text;
    else if (name == "spans") {
        texts.spans.clear();
        for (std::size_t at = 0; at < text.size();) {
            if (IsBlank(text[at])) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < text.size() && !IsBlank(text[end]))
                ++end;
            texts.spans.emplace_back(text.substr(at, end - at));
            at = end;
        }
    } else if (name == "steps")
        texts.steps = !text.empty();
}

std::string_view ReportParameterFieldName(TParameterField field) {
    switch (field) {
    case TParameterField::Temperatures:
        return "temperatures";
    case TParameterField::Span:
        return "spans";
    case TParameterField::SupportHeight:
        return "supportHeight";
    case TParameterField::Clearance:
        return "clearance";
    case TParameterField::None:
        break;
    }
    return "";
}

std::variant<TTemperatureRange, TParameterProblem> ReadTemperatureRange(const std::string& text) {
    TParameterProblem problem;
    problem.field = TParameterField::Temperatures;
    problem.text = text;
    problem.notARange = true;
    TTemperatureRange range;
    const char* next = text.data();
    const char* const end = text.data() + text.size();
    for (int* part : {&range.from, &range.to, &range.step}) {
        if (part != &range.from) {
            if (next == end || *next != ':')
                return problem;
            ++next;
        }
        const auto [stop, error] = std::from_chars(next, end, *part);
        if (error != std::errc())
            return problem;
        next = stop;
    }
    if (next != end)
        return problem;
    problem.notARange = false;
    problem.figure = CheckTemperatureRange(range);
    if (problem.figure != TFigureProblem::None)
        return problem;
    return range;
}

std::variant<TReportParameters, TParameterProblem>
ReadReportParameters(const TReportParameterTexts& texts, char mark) {
    TReportParameters parameters;
    parameters.title = texts.title;
    parameters.steps = texts.steps;
    if (!texts.temperatures.empty()) {
        auto range = ReadTemperatureRange(texts.temperatures);
        if (auto* problem = std::get_if<TParameterProblem>(&range))
            return std::move(*problem);
        parameters.temperatures = std::get<TTemperatureRange>(range);
    }
    for (std::size_t i = 0; i < texts.spans.size(); ++i) {
        auto span = ReadNumber(TParameterField::Span, i, texts.spans[i], mark);
        if (auto* problem = std::get_if<TParameterProblem>(&span))
            return std::move(*problem);
        parameters.sectionSpans.push_back(std::get<double>(span));
    }
    for (const auto& [field, text, value] :
         {std::tuple{TParameterField::SupportHeight, &texts.supportHeight,
                     &parameters.supportHeight},
          std::tuple{TParameterField::Clearance, &texts.clearance, &parameters.clearance}}) {
        if (!*text)
            continue;
        auto number = ReadNumber(field, 0, **text, mark);
        if (auto* problem = std::get_if<TParameterProblem>(&number))
            return std::move(*problem);
        *value = std::get<double>(number);
    }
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
    case TFigureProblem::None:
        break;
    }
    return "";
}

std::string DialogText(const TParameterProblem& problem) {
    std::string reason;
    if (problem.fault)
        reason = problem.fault->className == "EOverflow"
                     ? "число «" + problem.text + "» вне диапазона чисел"
                     : "«" + problem.text + "» не число";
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
        case TFigureProblem::None:
            break;
        }
    const std::string field = FieldName(problem);
    return (field.empty() ? "" : field + ": ") + reason + ".";
}
