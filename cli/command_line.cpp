/*
 * Turns the program's arguments into a TCommandLine, or into an exit status when there is nothing
 * to run. ParseCommandLine declares the options, has ParserArguments rewrite the arguments into
 * the form the parser needs, and parses them. The rules that span several options, such as which
 * format an option goes with, are checked by hand, most of them after the parse. Usage errors are
 * written to the error stream given by the caller.
 */
#include "cli/command_line.h"

#include "cli/batch_run.h"
#include "cli/report_options.h"
#include "numbers/decimal_mark.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace {

// More threads than any machine this runs on has processors for.
constexpr unsigned MaxJobs = 1024;

constexpr char Description[] =
    "Mechanical design of one span of an overhead power-line conductor: the seven loads and "
    "the four design cases, computed as the strela window computes them.";

// WithTitleFields replaces the first TITLE_FIELDS in this text, so the word has to stand here
// exactly once.
constexpr char Footer[] = R"(With NAME=TEXT arguments (NAME one of A, L, P, dL, D, Q1, sigma, E,
alfa), one calculation; an input that is not named holds 0. With --inputs=FILE,
the one calculation of an inputs file, read with the decimal mark in force as
the window opens it; NAME=TEXT arguments take the place of its inputs, the
report's options that of its parameters. Without either, each non-empty line
of standard input is one calculation: the nine texts A, L, P, dL, D, Q1,
sigma, E, alfa in this order, separated by single tabs, each exactly as it
would be typed into its field; a UTF-8 byte-order mark at the start is
skipped. A first line that names columns is a header: it names the nine
inputs in any order and, besides them, any of the title block's fields
(TITLE_FIELDS), each once, separated by tabs;
every line then holds those columns, and a title block's column fills the
report's title block and the link (an unknown or repeated name is a usage
error; a line of nine number texts is never a header). Each non-empty line
gives one result, in input order, numbered from 1 without the header: a line
with other than its fields, or longer than 1048576 bytes, gives one with no
values and the error BadInputLine. Results are written as soon as they are
known.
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
         then holds one calculation. With --output-dir=DIR, one report for
         each line of the input that completes, DIR/NNNN.html by its number
         among the results from 0001, DIR/NNNN-VARIANT.html with a variant
         column (the variant's letters and digits, anything else as '-', at
         most 64 characters); DIR is made when missing, reports of the same
         names are replaced. A line that does not complete writes no file
         and is told on standard error with its number and its line, so is a
         variant that an earlier line has (which leaves the exit status as it
         is). DIR/index.html lists every line with its report and, with
         --base-url, its link; DIR/index.tsv adds the answer key: the four H2,
         the governing state, the critical spans L1, L2, L3, the largest sag
         and the clearance, with the decimal mark
  inputs the inputs file (.strela) of one calculation, its texts with the
         decimal mark in force, and the report's options as its parameters
  links  one link to the strela page per calculation: --base-url, "#", and
         the nine texts with the decimal mark as the page's address takes
         them, with the title block's columns of a header; a line without its
         texts gives "line N: " and why
  json   JSON Lines, one object per calculation:
         {"line", "inputs", "values", "message", "error"}; the output is valid
         UTF-8: each byte sequence of a text that is not UTF-8 is replaced by
         U+FFFD
In table and tsv, a control character in an echoed text is shown as \t, \r,
\n or \xNN; JSON carries every text exactly.

Exit status: 0 when every calculation published all 39 values, 1 when any
ended with the validity message or an error, 2 on a usage error or an inputs
file that is refused (the message names its line), 3 when reading the input
or an inputs file or writing the results or a report failed (the message says
why).)";

// The footer with the names of the title block's fields in the place of TITLE_FIELDS.
std::string WithTitleFields(std::string footer) {
    // The names come from the rows that hold a TTitleRule, so a title field added to
    // ReportParameterRows appears in the help with no change here.
    std::string names;
    for (const TReportParameterRow& row : ReportParameterRows)
        if (std::holds_alternative<TTitleRule>(row.rule))
            names += (names.empty() ? "" : ", ") + std::string(row.name);
    constexpr std::string_view Place = "TITLE_FIELDS";
    // The placeholder must be present: otherwise find gives npos and replace throws
    // std::out_of_range.
    return footer.replace(footer.find(Place), Place.size(), names);
}

// The parser reads the returned text as the verdict: an empty one accepts the mark, any other is
// the message of the refusal.
std::string CheckDecimalMark(const std::string& mark) {
    return IsUsableDecimalMark(mark) ? ""
                                     : "the decimal mark must be one character other than a "
                                       "digit, a sign, E, e, a space or a control character";
}

// The arguments as the parser takes them, the last first, each --NAME=TEXT of an option before
// a "--" read as it says:
// - a flag given a value, as in --header=tsv, is refused wherever it stands: the parser would
//   take the value of the last one given, so that --header=tsv --header would pass and
//   --header=tsv not;
// - an option given "=" and nothing after it, as in --author=, gets the empty text: the parser
//   would take the next argument for its value instead (--decimal-mark= , would set the mark
//   to ",").
std::vector<std::string> ParserArguments(const CLI::App& app, int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Once false, this stays false, so an input after "--" is passed on untouched even if it
        // looks like an option. The "--" itself is passed on too, since the parser needs it to
        // stop reading options.
        options = options && argument != "--"; // the rest are inputs
        const std::size_t equals = argument.find('=');
        // Without an equals sign find gives npos and the name is the whole argument; the npos test
        // below then keeps it from being looked up.
        const std::string name(argument.substr(0, equals));
        const CLI::Option* option = nullptr;
        // An input such as L=200 has no leading dashes and is not looked up. An unknown option
        // gives a null pointer and goes on unchanged, so that the parser itself reports it.
        if (options && argument.starts_with("--") && equals != std::string_view::npos)
            option = app.get_option_no_throw(name);
        // An expected maximum of 0 values marks a flag.
        if (option != nullptr && option->get_expected_max() == 0)
            throw CLI::ValidationError(name, "takes no value");
        // In "--author=" the equals sign is at 8 and the size is 9, so 8 + 1 == 9 and nothing
        // follows it. The argument is split into the name and an explicit empty text, which the
        // parser takes as the value.
        if (option != nullptr && equals + 1 == argument.size()) {
            arguments.push_back(name);
            arguments.emplace_back();
        } else {
            arguments.emplace_back(argument);
        }
    }
    // The parser takes arguments from the back of the vector. Here "--author", "", "L=200" becomes
    // "L=200", "", "--author", so the name is still taken first and its empty text right after it.
    std::reverse(arguments.begin(), arguments.end());
    return arguments;
}

} // namespace

std::variant<TCommandLine, int> ParseCommandLine(int argc, const char* const* argv,
                                                 std::ostream& output, std::ostream& errors) {
    // The options are bound by reference to this object and to the local texts, so these are
    // declared before app and must live through the parse.
    TCommandLine commandLine;
    std::string decimalMark;

    CLI::App app(Description, "strela-cli");
    app.footer(WithTitleFields(Footer));
    // STRELA_VERSION has to be a string literal, because the two are joined at compile time.
    app.set_version_flag("--version", "strela-cli " STRELA_VERSION);
    app.add_option("--decimal-mark", decimalMark,
                   "The decimal mark for reading and showing numbers (default: the one of the "
                   "regional settings)")
        ->type_name("C")
        ->check(CheckDecimalMark);
    // The keys serve the parser's check of the name, and the same map gives the enum value after
    // the parse, so the two cannot disagree.
    const std::map<std::string, TOutputFormat> formats{
        {"table", TOutputFormat::Table},   {"tsv", TOutputFormat::Tsv},
        {"json", TOutputFormat::Json},     {"html", TOutputFormat::Html},
        {"inputs", TOutputFormat::Inputs}, {"links", TOutputFormat::Links}};
    // The default does not pass through the check, so it has to be a key of formats; otherwise
    // at() would throw after the parse.
    std::string format = "table";
    app.add_option("--format", format, "table (the default), tsv, json, html, inputs or links")
        ->type_name("FORMAT")
        ->check(CLI::IsMember(formats));
    app.add_option("--inputs", commandLine.inputsFile,
                   "An inputs file (.strela) as one calculation: its nine texts, and its "
                   "report's parameters for --format=html and inputs; NAME=TEXT arguments and "
                   "the report's options take the place of its lines")
        ->type_name("FILE");
    app.add_option("--output-dir", commandLine.outputDirectory,
                   "With --format=html: one report for each line of the input that completes, "
                   "DIR/NNNN.html by its number among the results from 0001, and the manifest "
                   "DIR/index.html and DIR/index.tsv")
        ->type_name("DIR");
    app.add_option("--base-url", commandLine.baseUrl,
                   "With --format=links, which needs it: the address of the page that the links "
                   "open, before their \"#\"; with --output-dir, the links of the manifest")
        ->type_name("URL");
    app.add_flag("--header", commandLine.tsvHeader,
                 "With --format=tsv: a first line naming the columns");
    // Set before the option is declared, this value stays when --jobs is absent; the range check
    // applies only to a number that is given.
    commandLine.jobs = ProcessorCount();
    app.add_option("--jobs", commandLine.jobs,
                   "The number of calculations of a batch computed at once (default: the number "
                   "of processors); the results are the same and in input order for any number")
        ->type_name("N")
        ->check(CLI::Range(1u, MaxJobs));
    // Receives app before the parse, and is asked what was given only after it.
    TReportOptions reportOptions(app);
    // A name without dashes declares a positional argument: it collects the NAME=TEXT arguments,
    // which are kept whole here and not split at the equals sign.
    app.add_option("inputs", commandLine.namedInputs, "The inputs of one calculation")
        ->type_name("NAME=TEXT");

    // ParserArguments is called inside the try because it throws CLI::ValidationError, which is a
    // ParseError: its refusals are printed and turned into a status just as the parser's own are.
    try {
        std::vector<std::string> arguments = ParserArguments(app, argc, argv);
        app.parse(arguments);
        // The format is compared as text, since commandLine.format is set only after the try.
        if (commandLine.tsvHeader && format != "tsv")
            throw CLI::ValidationError("--header", "goes with --format=tsv only");
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as exceptions. For them exit prints to output and
        // returns 0, which becomes ExitAllComplete; the parser's various error codes all become
        // ExitUsageError.
        return app.exit(error, output, errors) == 0 ? ExitAllComplete : ExitUsageError;
    }
    commandLine.format = formats.at(format);
    const bool html = commandLine.format == TOutputFormat::Html;
    const bool links = commandLine.format == TOutputFormat::Links;
    // The first option given with another format ends the parse with its name in the message.
    // Otherwise the names are collected, so that the caller can tell which parameters the command
    // line sets.
    for (const TReportParameterRow* given : reportOptions.Given()) {
        if (!html && commandLine.format != TOutputFormat::Inputs) {
            errors << "strela-cli: " << given->option
                   << " needs --format=html or --format=inputs\n";
            return ExitUsageError;
        }
        commandLine.reportFields.push_back(given->name);
    }
    commandLine.report = reportOptions.Texts();
    // The first rule that matches gives the only message. For example, --format=tsv with both
    // --output-dir and --base-url is told about --output-dir alone. The count of --base-url is
    // used because it asks whether the option was given, whatever its text.
    const char* misplaced = nullptr;
    if (commandLine.outputDirectory && !html)
        misplaced = "--output-dir needs --format=html";
    else if (commandLine.outputDirectory &&
             (commandLine.inputsFile || !commandLine.namedInputs.empty()))
        misplaced = "--output-dir takes the calculations of standard input, not NAME=TEXT "
                    "or --inputs";
    else if (links && app.count("--base-url") == 0)
        misplaced = "--format=links needs --base-url";
    else if (!links && !commandLine.outputDirectory && app.count("--base-url") > 0)
        misplaced = "--base-url needs --format=links or --output-dir";
    if (misplaced) {
        errors << "strela-cli: " << misplaced << '\n';
        return ExitUsageError;
    }
    // Without the option the text is empty, and commandLine.decimalMark keeps its initial state.
    if (!decimalMark.empty())
        commandLine.decimalMark = decimalMark[0];
    return commandLine;
}
