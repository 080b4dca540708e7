// strela-cli --format=html with the report's parameters, run in process.
#include "cli/strela_cli.h"
#include "cli_examples.h"
#include "in_process_run.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Counts rows by the opening tag of a row whose first cell has the class number, so rows with
// other markup are left out. Each search starts one character past the last match, which keeps it
// moving forward; a report without such rows gives 0.
std::size_t TableRows(const std::string& report) {
    std::size_t count = 0;
    for (std::size_t at = report.find("<tr><td class=\"number\">"); at != std::string::npos;
         at = report.find("<tr><td class=\"number\">", at + 1))
        ++count;
    return count;
}

// The same nine texts go in twice, as NAME=TEXT arguments and as one tab-separated line of input,
// and both runs must give the same bytes.
TEST(HtmlReport, FromArgumentsOrFromTheOneLineOfInputAlike) {
    std::vector<std::string> arguments = WorkedExampleArguments();
    arguments.push_back("--format=html");
    const TCliRun fromArguments = RunCli(arguments);
    EXPECT_EQ(fromArguments.status, 0) << fromArguments.errors;
    EXPECT_EQ(fromArguments.output.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(TableRows(fromArguments.output), 17u);
    std::string input = "\n"; // an empty line is no calculation
    input += BatchLine(WorkedExampleInputTexts());
    const TCliRun fromInput = RunCli({"--format=html"}, input);
    EXPECT_EQ(fromInput.status, 0) << fromInput.errors;
    EXPECT_EQ(fromInput.output, fromArguments.output);
}

TEST(HtmlReport, TheTemperaturesOption) {
    std::vector<std::string> arguments = WorkedExampleArguments();
    arguments.push_back("--format=html");
    // Both ends count: (100 - (-100)) / 1 + 1 = 201 rows, the most the option takes. UsageErrors
    // asks for one degree more and is refused.
    arguments.push_back("--temperatures=-100:100:1");
    const TCliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(TableRows(run.output), 201u);
}

TEST(HtmlReport, TheReportsParametersWithTheDecimalMarkInForce) {
    std::vector<std::string> arguments = {
        "--format=html",          "--author=Иванов И. И.", "--group=ЭС-21", "--variant=7",
        "--teacher=Петров П. П.", "--date=24.12.2026",     "--span=180,5",  "--span=200",
        "--support-height=14",    "--clearance=6,5",       "--steps"};
    // The inputs on the line are good with a point, yet the run fails on the comma in
    // --span=180,5: one mark holds for options and inputs alike.
    const TCliRun run = RunCli(arguments, BatchLine(WorkedExampleInputTexts()), '.');
    EXPECT_EQ(run.status, 2) << "180,5 is no number with the mark .";
    EXPECT_NE(run.errors.find("--span=180,5: '180,5' is not a valid floating point value"),
              std::string::npos)
        << run.errors;

    // The arguments stay as they were and just the input line changes its mark, so the dots in the
    // date must pass through as text while the span and the clearance are read with the comma.
    std::string line = BatchLine(WorkedExampleInputTexts());
    std::replace(line.begin(), line.end(), '.', ',');
    const TCliRun comma = RunCli(arguments, line, ',');
    ASSERT_EQ(comma.status, 0) << comma.errors;
    // The clearance is expected in two forms, 6,50 inside a text element and 6,5 in a sentence,
    // both with the comma.
    for (const char* shown :
         {"<td class=\"fill\">Иванов И. И.</td>", "<td class=\"fill\">ЭС-21</td>",
          "<td class=\"fill\">7</td>", "<td class=\"fill\">Петров П. П.</td>",
          "<td class=\"fill\">24.12.2026</td>", "l<sub>1</sub> = 180,5 м, l<sub>2</sub> = 200 м",
          "Монтажная таблица", "габарит 6,50 м</text>", "требуемый 6,5 м;", "<h2>Ход расчёта</h2>"})
        EXPECT_NE(comma.output.find(shown), std::string::npos) << shown;
}

// Each parameter of the design states changes what the report computes; none is needed.
TEST(HtmlReport, TheDesignStatesParameters) {
    // The row without options pins the default temperatures of −5 and −40 °C. The tensions are
    // area times stress: 12000 Н at 100000000 gives an area of 0.00012, and 0.00012 × 82000000 =
    // 9840 Н. The mean annual temperature and its stress come as a pair because either alone is a
    // usage error. The expected texts use the minus sign −, not the hyphen of the options, and the
    // search compares bytes.
    const struct {
        std::vector<std::string> options;
        const char* shown;
    } cases[] = {
        {{},
         "Режимы: наибольшей нагрузки (−5 °C, Q<sub>2</sub>, A·σ = 14400 Н); низшей "
         "температуры (−40 °C, Q<sub>1</sub>, A·σ<sub>t−</sub> = 14400 Н)."},
        {{"--lowest-temperature=-30"}, "низшей температуры (−30 °C, Q<sub>1</sub>,"},
        {{"--ice-temperature=-10"}, "наибольшей нагрузки (−10 °C, Q<sub>2</sub>,"},
        {{"--highest-temperature=35"}, "при высшей температуре 35 °C под нагрузкой Q<sub>1</sub>"},
        {{"--sigma-lowest=100000000"}, "A·σ<sub>t−</sub> = 12000 Н"},
        {{"--mean-annual-temperature=-15", "--sigma-mean-annual=82000000"},
         "среднегодовой температуры (−15 °C, Q<sub>1</sub>, A·σ<sub>сг</sub> = 9840 Н)"},
        {{"--p0=300"}, "γ<sub>4</sub> = "},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = WorkedExampleArguments();
        arguments.push_back("--format=html");
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const TCliRun run = RunCli(arguments);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << c.shown;
    }
}

// A wrong option, or input that does not hold exactly one calculation line, ends with status 2, a
// message and empty output, so nothing of a report may be written before these checks are done.
TEST(HtmlReport, UsageErrors) {
    const std::string line = BatchLine(WorkedExampleInputTexts());
    // The option at fault stands last in its row, as arguments.back() names the case when a check
    // fails. In the row with two spans the first is good, so one bad value among several is enough
    // to refuse the run. The bound 99999999999 must be told as a malformed range, not as too many
    // temperatures.
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        std::string told; // a part of the message on errors
    } cases[] = {
        {{"--format=html"}, line + line, "more than one line"},
        {{"--format=html"}, "", "holds none"},
        {{"--format=tsv", "--temperatures=0:10:5"}, line, "needs --format=html"},
        {{"--format=html", "--temperatures=-100:101:1"}, line, "at most 201"},
        {{"--format=html", "--temperatures=10:0:1"}, line, "below the first"},
        {{"--format=html", "--temperatures=0:10:0"}, line, "positive"},
        {{"--format=html", "--temperatures=0:10"}, line, "FROM:TO:STEP"},
        {{"--format=html", "--temperatures=0:10:1:2"}, line, "FROM:TO:STEP"},
        {{"--format=html", "--temperatures=0.5:10:1"}, line, "FROM:TO:STEP"},
        {{"--format=html", "--temperatures=+1:10:1"}, line, "FROM:TO:STEP"},
        {{"--format=html", "--temperatures=0:99999999999:1"}, line, "FROM:TO:STEP"},
        {{"--format=tsv", "--span=100"}, line, "--span needs --format=html"},
        {{"--format=json", "--steps"}, line, "--steps needs --format=html"},
        {{"--format=table", "--author=A"}, line, "--author needs --format=html"},
        {{"--format=html", "--span=abc"}, line, "'abc' is not a valid floating point value"},
        {{"--format=html", "--span=1e999"}, line, "--span=1e999: Floating point overflow"},
        {{"--format=html", "--span=100", "--span=0"}, line, "must be positive"},
        {{"--format=html", "--clearance=6"}, line, "needs the height of the supports"},
        {{"--format=html", "--support-height=x"}, line, "'x' is not a valid"},
        {{"--format=html", "--mean-annual-temperature=15"}, line, "both or neither"},
        {{"--format=html", "--sigma-mean-annual=80000000"}, line, "both or neither"},
        {{"--format=tsv", "--p0=300"}, line, "--p0 needs --format=html"},
    };
    std::vector<std::string> tooMany{"--format=html"};
    // Twenty-one copies, one more than the limit of 20 spans.
    tooMany.insert(tooMany.end(), 21, "--span=100");
    const TCliRun many = RunCli(tooMany, line);
    EXPECT_EQ(many.status, 2);
    EXPECT_NE(many.errors.find("at most 20 spans"), std::string::npos) << many.errors;
    for (const auto& c : cases) {
        const TCliRun run = RunCli(c.arguments, c.input);
        EXPECT_EQ(run.status, 2) << c.arguments.back();
        EXPECT_NE(run.errors.find(c.told), std::string::npos) << run.errors;
        EXPECT_EQ(run.output, "") << c.arguments.back();
    }
}

// Here the options are good and the fault lies in the calculation's input, so the status is 1
// instead of 2.
TEST(HtmlReport, ACalculationThatEndsEarlyGivesNoReport) {
    const struct {
        std::string input;
        std::string told;
    } cases[] = {
        {BatchLine(NegativeModulusTexts()), "Floating point division by zero."},
        {"1\t2\n", "line 1: 2 fields, expected 9 separated by tabs"},
    };
    for (const auto& c : cases) {
        const TCliRun run = RunCli({"--format=html"}, c.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "");
        // The whole error text is compared, not a part of it, so anything further on the error
        // stream fails the test.
        EXPECT_EQ(run.errors, "strela-cli: no report: " + c.told + "\n");
    }
}

} // namespace
