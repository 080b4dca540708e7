// The report's parameters as a person types them into the fields of "Параметры отчёта…" or
// strela-cli's report options, and the one rule that reads them, by the rows of the
// parameters' table: each number text as an input field reads it, with the decimal mark in
// force, then the checks of the figures. Both front ends and strela-cli read them here and
// word what was wrong from here.
#pragma once

#include "platform/guarded_call.h"
#include "report/report_parameter_table.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The texts typed for each parameter, in the order of ReportParameterRows: one for each item
// of a list (the spans of a section), at most one for the others; none for a parameter that
// was not given. strela-cli gives each item as its option was typed, the dialog's fields and
// the inputs file give the field's text (ReportParameterField).
struct TReportParameterTexts {
    std::array<std::vector<std::string>, ReportParameterCount> typed;
    friend bool operator==(const TReportParameterTexts&, const TReportParameterTexts&) = default;
};

// The text of one parameter's field, as the dialog's field, the inputs file's line and the
// kept text form hold it: a list's items separated by blanks, which no number text contains,
// a flag "1" when on; empty for a parameter not given or a name that is none of them.
std::string ReportParameterField(const TReportParameterTexts& texts, std::string_view name);
// Sets one parameter from its field's text: an empty text gives none, a list's items are
// split at blanks, any other text turns a flag on. A name that is none of them changes
// nothing.
void SetReportParameterField(TReportParameterTexts& texts, std::string_view name,
                             std::string_view text);

// Calls change on every number text of the parameters (ReadsNumbers).
void ForEachNumberText(TReportParameterTexts& texts,
                       const std::function<void(std::string&)>& change);

// What is wrong with the texts, and where.
struct TParameterProblem {
    std::string_view field;                       // the parameter's name; empty for several
    std::size_t item = 0;                         // for a list: which item, from 0
    std::string text;                             // the text that does not read
    std::optional<TFault> fault;                  // for a number text that does not convert
    bool notARange = false;                       // for temperatures that are not FROM:TO:STEP
    TFigureProblem figure = TFigureProblem::None; // else: what the checks of the figures found
};

// FROM:TO:STEP in whole degrees, each a plain decimal whole number, usable for a table; a
// problem names no field.
std::variant<TTemperatureRange, TParameterProblem> ReadTemperatureRange(const std::string& text);
// The range as FROM:TO:STEP.
std::string TemperatureRangeText(const TTemperatureRange& range);

// The parameters from their texts, the number texts read with decimal mark `mark`, or the
// first problem found.
std::variant<TReportParameters, TParameterProblem>
ReadReportParameters(const TReportParameterTexts& texts, char mark);

// What is wrong, in strela-cli's English (without the option that the problem lies in) and
// in the dialog's Russian (naming its field).
std::string UsageText(const TParameterProblem& problem);
std::string DialogText(const TParameterProblem& problem);
