// strela-cli's report options, one for each row of the report's parameters: each option's text
// is its parameter's line in the inputs file and reads back as its field's text, and what the
// help says of an option's limits is what strela-cli does.
#include "cli/report_options.h"
#include "in_process_run.h"
#include "session/inputs_file.h"
#include "tests/report/parameter_samples.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The arguments that give the parameter its field's text: one option for each item of a list,
// a flag's option alone.
std::vector<std::string> OptionsFor(const TReportParameterRow& row, const std::string& text) {
    const std::string option(row.option);
    if (std::holds_alternative<TFlagRule>(row.rule))
        return {option};
    if (!std::holds_alternative<TNumberListRule>(row.rule))
        return {option + "=" + text};
    std::vector<std::string> options;
    std::istringstream items(text);
    for (std::string item; items >> item;)
        options.push_back(option + "=" + item);
    return options;
}

std::vector<std::string> Plus(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The inputs file of the worked example typed with "," and the options.
TCliRun InputsFileWith(const std::vector<std::string>& options) {
    return RunCli(Plus(Plus(WorkedExampleArguments(','), {"--format=inputs"}), options), "", ',');
}

TEST(ReportOptions, EachParametersOptionIsItsLineOfTheInputsFileAndReadsBackAsItsField) {
    for (const TReportParameterRow& row : ReportParameterRows) {
        SCOPED_TRACE(row.option);
        std::vector<std::string> options;
        std::set<std::string_view> given{row.name};
        if (!row.needs.empty()) {
            options = OptionsFor(*ReportParameterRow(row.needs),
                                 SampleFieldText(*ReportParameterRow(row.needs)));
            given.insert(row.needs);
        }
        const std::string text = SampleFieldText(row);
        const TCliRun file = InputsFileWith(Plus(options, OptionsFor(row, text)));
        ASSERT_EQ(file.status, 0) << file.errors;
        EXPECT_NE(file.output.find("\n" + std::string(row.name) + "=" + text + "\n"),
                  std::string::npos)
            << file.output;
        const auto read = ReadInputsFile(file.output, ',');
        ASSERT_TRUE(std::holds_alternative<TKeptWork>(read))
            << std::get<TInputsFileProblem>(read).message;
        const TReportParameterTexts& texts = std::get<TKeptWork>(read).report;
        for (const TReportParameterRow& other : ReportParameterRows)
            EXPECT_EQ(ReportParameterField(texts, other.name),
                      given.contains(other.name) ? SampleFieldText(other) : "")
                << other.name;
    }
}

// The line of an option in the help, which the parser writes on one line.
std::string HelpOf(std::string_view option) {
    const std::string help = RunCli({"--help"}).output;
    const std::size_t at = help.find("\n  " + std::string(option) + " ");
    return at == std::string::npos ? "" : help.substr(at + 1, help.find('\n', at + 1) - at - 1);
}

TEST(ReportOptions, TheHelpTellsTheLimitsThatTheOptionsKeep) {
    for (const TReportParameterRow& row : ReportParameterRows) {
        SCOPED_TRACE(row.option);
        const std::string help = HelpOf(row.option);
        EXPECT_NE(help.find(row.help), std::string::npos) << help;
        if (!row.valueName.empty()) {
            EXPECT_NE(help.find(std::string(row.option) + " " + std::string(row.valueName)),
                      std::string::npos)
                << help;
        }
        if (!row.needs.empty()) {
            EXPECT_NE(help.find("needs " + std::string(ReportOption(row.needs))), std::string::npos)
                << help;
            EXPECT_EQ(InputsFileWith(OptionsFor(row, SampleFieldText(row))).status, 2);
        }
        if (const auto* list = std::get_if<TNumberListRule>(&row.rule)) {
            EXPECT_NE(help.find("at most " + std::to_string(list->most)), std::string::npos)
                << help;
            std::string items;
            for (std::size_t i = 0; i < list->most; ++i)
                items += "100 ";
            EXPECT_EQ(InputsFileWith(OptionsFor(row, items)).status, 0);
            EXPECT_EQ(InputsFileWith(OptionsFor(row, items + "100")).status, 2);
        }
    }
    const std::string temperatures = HelpOf("--temperatures");
    EXPECT_NE(temperatures.find("(default: -40:40:5, at most 201 rows)"), std::string::npos)
        << temperatures;
    EXPECT_EQ(InputsFileWith({"--temperatures=-100:100:1"}).status, 0);
    EXPECT_EQ(InputsFileWith({"--temperatures=-100:101:1"}).status, 2);
}

// The help's prose names options by hand: each one it names is an option.
TEST(ReportOptions, EveryOptionThatTheHelpNamesIsOne) {
    const std::string help = RunCli({"--help"}).output;
    std::set<std::string> options;
    const std::regex listed("\n  (-[a-z],)?(--[a-z-]+)");
    for (auto found = std::sregex_iterator(help.begin(), help.end(), listed);
         found != std::sregex_iterator(); ++found)
        options.insert((*found)[2]);
    EXPECT_GT(options.size(), ReportParameterCount);
    const std::regex named("--[a-z][a-z-]*");
    for (auto found = std::sregex_iterator(help.begin(), help.end(), named);
         found != std::sregex_iterator(); ++found)
        EXPECT_TRUE(options.contains(found->str())) << found->str();
}

} // namespace
