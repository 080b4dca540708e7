#include "cli/command_line.h"

#include "cli/batch_run.h"
#include "numbers/decimal_mark.h"

#include <CLI/CLI.hpp>
#include <map>

namespace {

// More threads than any machine this runs on has processors for.
constexpr unsigned MaxJobs = 1024;

constexpr char Description[] =
    "Mechanical design of one span of an overhead power-line conductor: the seven loads and "
    "the four design cases, computed as the strela window computes them.";

constexpr char Footer[] = R"(With NAME=TEXT arguments (NAME one of A, L, P, dL, D, Q1, sigma, E,
alfa), one calculation; an input that is not named holds 0. Without them, each
non-empty line of standard input is one calculation: the nine texts A, L, P,
dL, D, Q1, sigma, E, alfa in this order, separated by single tabs, each exactly
as it would be typed into its field; a UTF-8 byte-order mark at the start is
skipped. Each non-empty line gives one result, in input order: a line with
other than nine fields, or longer than 1048576 bytes, gives one with no values
and the error BadInputLine. Results are written as soon as they are known.

Formats:
  table  a report with the captions of the main window
  tsv    one line per calculation: the texts of Edit10 to Edit48 separated by
         tabs; when a calculation ends early, the fields it did not reach are
         empty and a 40th field holds the validity message or the error;
         --header adds a first line with the names of the columns
  html   the report of one calculation, to print and hand in: the title
         block, the results with their units, the governing state, a drawing
         of the span and a sag-tension table, two A4 pages; --span adds an
         anchor section's stringing table, --support-height and --clearance
         the clearance check, --steps the course of the calculation; their
         numbers are read with the decimal mark, as the inputs are; the input
         then holds one calculation
  json   JSON Lines, one object per calculation:
         {"line", "inputs", "values", "message", "error"}; the output is valid
         UTF-8: each byte sequence of a text that is not UTF-8 is replaced by
         U+FFFD
In table and tsv, a control character in an echoed text is shown as \t, \r,
\n or \xNN; JSON carries every text exactly.

Exit status: 0 when every calculation published all 39 values, 1 when any
ended with the validity message or an error, 2 on a usage error, 3 when
reading the input or writing the results failed, or the threads of --jobs
could not be started (the message says why).)";

std::string CheckDecimalMark(const std::string& mark) {
    return IsUsableDecimalMark(mark) ? ""
                                     : "the decimal mark must be one character other than a "
                                       "digit, a sign, E, e, a space or a control character";
}

std::string CheckTemperatures(const std::string& text) {
    const auto range = ReadTemperatureRange(text);
    const auto* problem = std::get_if<TParameterProblem>(&range);
    return problem ? UsageText(*problem) : "";
}

// A flag given a value, as in --header=tsv, wherever it stands: the parser would take the
// value of the last one given, so that --header=tsv --header would pass and --header=tsv not.
void RefuseFlagValues(const CLI::App& app, int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return; // the rest are inputs
        const std::size_t equals = argument.find('=');
        if (!argument.starts_with("--") || equals == std::string_view::npos)
            continue;
        const std::string name(argument.substr(0, equals));
        const CLI::Option* option = app.get_option_no_throw(name);
        if (option != nullptr && option->get_expected_max() == 0)
            throw CLI::ValidationError(name, "takes no value");
    }
}

} // namespace

std::variant<TCommandLine, int> ParseCommandLine(int argc, const char* const* argv,
                                                 std::ostream& output, std::ostream& errors) {
    TCommandLine commandLine;
    std::string decimalMark;

    CLI::App app(Description, "strela-cli");
    app.footer(Footer);
    app.set_version_flag("--version", "strela-cli " STRELA_VERSION);
    app.add_option("--decimal-mark", decimalMark,
                   "The decimal mark for reading and showing numbers (default: the one of the "
                   "regional settings)")
        ->type_name("C")
        ->check(CheckDecimalMark);
    const std::map<std::string, TOutputFormat> formats{{"table", TOutputFormat::Table},
                                                       {"tsv", TOutputFormat::Tsv},
                                                       {"json", TOutputFormat::Json},
                                                       {"html", TOutputFormat::Html}};
    std::string format = "table";
    app.add_option("--format", format, "table (the default), tsv, json or html")
        ->type_name("FORMAT")
        ->check(CLI::IsMember(formats));
    app.add_flag("--header", commandLine.tsvHeader,
                 "With --format=tsv: a first line naming the columns");
    commandLine.jobs = ProcessorCount();
    app.add_option("--jobs", commandLine.jobs,
                   "The number of calculations of a batch computed at once (default: the number "
                   "of processors); the results are the same and in input order for any number")
        ->type_name("N")
        ->check(CLI::Range(1u, MaxJobs));
    std::string& temperatures = commandLine.report.temperatures;
    app.add_option("--temperatures", temperatures,
                   "The temperatures of the report's sag-tension table, in whole degrees "
                   "(default: -40:40:5, at most 201 rows); with --format=html only")
        ->type_name("FROM:TO:STEP")
        ->check(CheckTemperatures);
    TReportParameterTexts& report = commandLine.report;
    const std::pair<const char*, std::string*> titleFields[] = {
        {"--author", &report.title.student},
        {"--group", &report.title.group},
        {"--variant", &report.title.variant},
        {"--teacher", &report.title.teacher},
        {"--date", &report.title.date}};
    const char* const titleHelp[] = {"The student", "The student's group", "The variant",
                                     "The teacher", "The date"};
    std::vector<CLI::Option*> reportOptions;
    for (std::size_t i = 0; i < std::size(titleFields); ++i)
        reportOptions.push_back(
            app.add_option(titleFields[i].first, *titleFields[i].second,
                           std::string(titleHelp[i]) +
                               " in the report's title block (default: a line to fill in "
                               "by hand)")
                ->type_name("TEXT"));
    reportOptions.push_back(
        app.add_option("--span", report.spans,
                       "One span of an anchor section, in metres, as typed into a field; "
                       "repeated once for each span (at most 20): the report adds the reduced "
                       "span and the stringing table")
            ->type_name("L")
            ->allow_extra_args(false));
    reportOptions.push_back(app.add_option("--support-height", report.supportHeight,
                                           "The height of the conductor's attachment above "
                                           "the ground, in metres: the drawing shows the "
                                           "ground at the scale of the sags")
                                ->type_name("H"));
    reportOptions.push_back(app.add_option("--clearance", report.clearance,
                                           "The clearance required between the conductor's "
                                           "lowest point and the ground, in metres; needs "
                                           "--support-height")
                                ->type_name("C"));
    reportOptions.push_back(app.add_flag("--steps", report.steps,
                                         "The course of the calculation, each formula with "
                                         "its numbers, on pages after the two"));
    app.add_option("inputs", commandLine.namedInputs, "The inputs of one calculation")
        ->type_name("NAME=TEXT");

    try {
        RefuseFlagValues(app, argc, argv);
        app.parse(argc, argv);
        if (commandLine.tsvHeader && format != "tsv")
            throw CLI::ValidationError("--header", "goes with --format=tsv only");
    } catch (const CLI::ParseError& error) {
        return app.exit(error, output, errors) == 0 ? ExitAllComplete : ExitUsageError;
    }
    commandLine.format = formats.at(format);
    if (!temperatures.empty() && commandLine.format != TOutputFormat::Html) {
        errors << "strela-cli: --temperatures needs --format=html\n";
        return ExitUsageError;
    }
    for (const CLI::Option* option : reportOptions)
        if (option->count() > 0 && commandLine.format != TOutputFormat::Html) {
            errors << "strela-cli: " << option->get_name() << " needs --format=html\n";
            return ExitUsageError;
        }
    if (!decimalMark.empty())
        commandLine.decimalMark = decimalMark[0];
    return commandLine;
}
