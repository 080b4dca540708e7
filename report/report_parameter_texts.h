// The report's parameters as a person types them, one text for each field of "Параметры
// отчёта…" and of strela-cli's report options, and the one rule that reads them: each number
// text as an input field reads it, with the decimal mark in force, then the checks of the
// figures. Both front ends and strela-cli read them here and word what was wrong from here.
#pragma once

#include "platform/guarded_call.h"
#include "report/report_parameters.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct TReportParameterTexts {
    TTitleBlock title;
    std::string temperatures;                 // FROM:TO:STEP in whole degrees; empty: the default
    std::vector<std::string> spans;           // one number text for each span of a section
    std::optional<std::string> supportHeight; // none: no ground in the drawing
    std::optional<std::string> clearance;     // none: no clearance check
    bool steps = false;
    friend bool operator==(const TReportParameterTexts&, const TReportParameterTexts&) = default;
};

// The fields by the names that the dialog's form gives them and that their kept text form
// uses. "spans" holds the spans separated by blanks, which no number text contains; "steps"
// is "1" when on, empty when off.
inline constexpr std::array<std::string_view, 10> ReportParameterFields{
    "student",      "group", "variant",       "teacher",   "date",
    "temperatures", "spans", "supportHeight", "clearance", "steps"};

// The text of one field; empty for a name that is none of them.
std::string ReportParameterField(const TReportParameterTexts& texts, std::string_view name);
// Sets one field from its text, as the dialog's field holds it; an empty number text is no
// number. A name that is none of them changes nothing.
void SetReportParameterField(TReportParameterTexts& texts, std::string_view name,
                             std::string_view text);

// The field that a problem lies in, with its text.
enum class TParameterField { Temperatures, Span, SupportHeight, Clearance, None };

struct TParameterProblem {
    TParameterField field = TParameterField::None; // None for a problem of several fields
    std::size_t span = 0;                          // for Span: which one, from 0
    std::string text;                              // the field's text
    std::optional<TFault> fault;                   // for a number text that does not convert
    bool notARange = false;                        // for temperatures that are not FROM:TO:STEP
    TFigureProblem figure = TFigureProblem::None;  // else: what the checks of the figures found
};

// The name in ReportParameterFields of the field that a problem lies in; empty for None.
std::string_view ReportParameterFieldName(TParameterField field);

// FROM:TO:STEP in whole degrees, each a plain decimal whole number, usable for a table.
std::variant<TTemperatureRange, TParameterProblem> ReadTemperatureRange(const std::string& text);

// The parameters from their texts, the number texts read with decimal mark `mark`, or the
// first problem found.
std::variant<TReportParameters, TParameterProblem>
ReadReportParameters(const TReportParameterTexts& texts, char mark);

// What is wrong, in strela-cli's English (without the option that the problem lies in) and
// in the dialog's Russian (naming its field).
std::string UsageText(const TParameterProblem& problem);
std::string DialogText(const TParameterProblem& problem);
