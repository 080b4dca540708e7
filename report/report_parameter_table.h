// The report's parameters, one row each: the name it goes by in the inputs file, in the kept
// text form and as its field of ui/ReportParameters.ui, its strela-cli option with the help
// the option shows, the rule its text is read by with the member of TReportParameters that
// takes its value, and its limits. strela-cli's options and help, the inputs file's names and
// the dialogs of the window and of the page all come from here, and the messages about a
// text take the field's caption from the form. A new parameter is a row here, its field in
// the form and its member of TReportParameters.
#pragma once

#include "calc/anchor_section.h"
#include "calc/figure_problem.h"
#include "report/report_parameters.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The rules that a parameter's text is read by, each with the member that takes its value.

// A text of the title block, as typed; an empty one prints as a line to fill in by hand.
struct TTitleRule {
    std::string TTitleBlock::*value;
};
// FROM:TO:STEP in whole degrees, at most MaxSagTensionRows rows; empty: the member's default.
struct TTemperatureRangeRule {
    TTemperatureRange TReportParameters::*value;
};
// A number, read as an input field reads it, with the decimal mark in force; empty: none.
struct TNumberRule {
    std::optional<double> TReportParameters::*value;
};
// Numbers separated by blanks, each read as a TNumberRule, at most `most` of them.
struct TNumberListRule {
    std::vector<double> TReportParameters::*values;
    std::size_t most;
};
// On as "1", off as an empty text; a check box in the dialog.
struct TFlagRule {
    bool TReportParameters::*value;
};

using TParameterRule =
    std::variant<TTitleRule, TTemperatureRangeRule, TNumberRule, TNumberListRule, TFlagRule>;

struct TReportParameterRow {
    std::string_view name;
    std::string_view option;
    std::string_view valueName = {}; // what strela-cli's help shows for its value; none for a flag
    TParameterRule rule;
    std::string_view help; // strela-cli's help, which the rule's limits complete
    // The parameter that this one is refused without, which the help names too.
    std::string_view needs = {};
    // The problems of CheckFigureOptions that lie in this parameter.
    std::array<TFigureProblem, 3> problems = {};
};

inline constexpr TReportParameterRow ReportParameterRows[] = {
    {.name = "student",
     .option = "--author",
     .valueName = "TEXT",
     .rule = TTitleRule{&TTitleBlock::student},
     .help = "The student"},
    {.name = "group",
     .option = "--group",
     .valueName = "TEXT",
     .rule = TTitleRule{&TTitleBlock::group},
     .help = "The student's group"},
    {.name = "variant",
     .option = "--variant",
     .valueName = "TEXT",
     .rule = TTitleRule{&TTitleBlock::variant},
     .help = "The variant"},
    {.name = "teacher",
     .option = "--teacher",
     .valueName = "TEXT",
     .rule = TTitleRule{&TTitleBlock::teacher},
     .help = "The teacher"},
    {.name = "date",
     .option = "--date",
     .valueName = "TEXT",
     .rule = TTitleRule{&TTitleBlock::date},
     .help = "The date"},
    {.name = "university",
     .option = "--university",
     .valueName = "TEXT",
     .rule = TTitleRule{&TTitleBlock::university},
     .help = "The university, on a title page before the sheet, which any of --university, "
             "--department, --discipline and --topic adds"},
    {.name = "department",
     .option = "--department",
     .valueName = "TEXT",
     .rule = TTitleRule{&TTitleBlock::department},
     .help = "The department, on the title page"},
    {.name = "discipline",
     .option = "--discipline",
     .valueName = "TEXT",
     .rule = TTitleRule{&TTitleBlock::discipline},
     .help = "The course the work is for, on the title page"},
    {.name = "topic",
     .option = "--topic",
     .valueName = "TEXT",
     .rule = TTitleRule{&TTitleBlock::topic},
     .help = "The topic of the work, on the title page; the report's title if not given"},
    {.name = "temperatures",
     .option = "--temperatures",
     .valueName = "FROM:TO:STEP",
     .rule = TTemperatureRangeRule{&TFigureOptions::temperatures},
     .help = "The temperatures of the report's sag-tension table, in whole degrees",
     .problems = {TFigureProblem::TemperatureStep, TFigureProblem::TemperatureOrder,
                  TFigureProblem::TooManyTemperatures}},
    {.name = "spans",
     .option = "--span",
     .valueName = "L",
     .rule = TNumberListRule{&TFigureOptions::sectionSpans, MaxSectionSpans},
     .help = "One span of an anchor section, in metres, as typed into a field: the report adds "
             "the reduced span and the stringing table; repeated once for each span",
     .problems = {TFigureProblem::TooManySpans, TFigureProblem::SpanNotPositive}},
    {.name = "supportHeight",
     .option = "--support-height",
     .valueName = "H",
     .rule = TNumberRule{&TFigureOptions::supportHeight},
     .help = "The height of the conductor's attachment above the ground, in metres: the drawing "
             "shows the ground at the scale of the sags"},
    {.name = "clearance",
     .option = "--clearance",
     .valueName = "C",
     .rule = TNumberRule{&TFigureOptions::clearance},
     .help = "The clearance required between the conductor's lowest point and the ground, in "
             "metres",
     .needs = "supportHeight",
     .problems = {TFigureProblem::ClearanceWithoutHeight}},
    {.name = "lowestTemperature",
     .option = "--lowest-temperature",
     .valueName = "T",
     .rule = TNumberRule{&TFigureOptions::lowestTemperature},
     .help = "The lowest temperature, in degrees, a design state under the conductor's own "
             "weight; -40 if not given"},
    {.name = "iceTemperature",
     .option = "--ice-temperature",
     .valueName = "T",
     .rule = TNumberRule{&TFigureOptions::iceTemperature},
     .help = "The temperature of the ice, in degrees, that of the state of the largest load and "
             "of the ice without wind; -5 if not given"},
    {.name = "highestTemperature",
     .option = "--highest-temperature",
     .valueName = "T",
     .rule = TNumberRule{&TFigureOptions::highestTemperature},
     .help = "The highest temperature, in degrees, a state of the largest sag; 40 if not given"},
    {.name = "sigmaLowest",
     .option = "--sigma-lowest",
     .valueName = "PA",
     .rule = TNumberRule{&TFigureOptions::sigmaLowest},
     .help = "The allowed stress at the lowest temperature, in Pa like sigma; sigma if not given"},
    {.name = "meanAnnualTemperature",
     .option = "--mean-annual-temperature",
     .valueName = "T",
     .rule = TNumberRule{&TFigureOptions::meanAnnualTemperature},
     .help = "The mean annual temperature, in degrees: the report adds its design state and the "
             "critical spans L1 and L3",
     .needs = "sigmaMeanAnnual",
     .problems = {TFigureProblem::MeanAnnualIncomplete}},
    {.name = "sigmaMeanAnnual",
     .option = "--sigma-mean-annual",
     .valueName = "PA",
     .rule = TNumberRule{&TFigureOptions::sigmaMeanAnnual},
     .help = "The allowed stress at the mean annual temperature, in Pa like sigma",
     .needs = "meanAnnualTemperature",
     .problems = {TFigureProblem::MeanAnnualIncomplete}},
    {.name = "P0",
     .option = "--p0",
     .valueName = "PA",
     .rule = TNumberRule{&TFigureOptions::P0},
     .help = "The wind pressure on the conductor without ice, in Pa like P: the report adds the "
             "loads P0*D and sqrt(Q1^2 + (P0*D)^2), and the largest load takes the larger of Q2 "
             "and the latter"},
    {.name = "steps",
     .option = "--steps",
     .rule = TFlagRule{&TReportParameters::steps},
     .help = "The course of the calculation, each formula with its numbers, on pages after the "
             "two"},
};

inline constexpr std::size_t ReportParameterCount = std::size(ReportParameterRows);

// The names of the parameters in the order of the rows, the order of the inputs file's lines.
inline constexpr auto ReportParameterFields = [] {
    std::array<std::string_view, ReportParameterCount> names{};
    for (std::size_t i = 0; i < ReportParameterCount; ++i)
        names[i] = ReportParameterRows[i].name;
    return names;
}();

// The row of the parameter of that name; nullptr for a name that is none of them.
constexpr const TReportParameterRow* ReportParameterRow(std::string_view name) {
    for (const TReportParameterRow& row : ReportParameterRows)
        if (row.name == name)
            return &row;
    return nullptr;
}

// Whether the rule reads number texts, which are typed with the decimal mark.
bool ReadsNumbers(const TParameterRule& rule);

// What a message about the parameter's text calls it, from its caption in the form; for an
// item of a list (from 0), what the form calls one item.
std::string_view ParameterTitle(const TReportParameterRow& row);
// The caption of a field of the title block, that of its parameter.
std::string_view TitleCaption(std::string TTitleBlock::*field);
std::string ParameterItemTitle(const TReportParameterRow& row, std::size_t item);
