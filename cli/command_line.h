// The options and arguments of strela-cli.
#pragma once

#include "calc/sag_tension_table.h"
#include "cli/record_writer.h"
#include "report/report_parameter_texts.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

inline constexpr int ExitAllComplete = 0; // every calculation published all its values
inline constexpr int ExitIncomplete = 1;  // the validity message or an error ended one
inline constexpr int ExitUsageError = 2;
inline constexpr int ExitInputOutputError = 3; // reading the input or writing a result failed

struct TCommandLine {
    TOutputFormat format = TOutputFormat::Table;
    std::optional<char> decimalMark; // empty: the one of the regional settings
    std::vector<std::string> namedInputs;
    bool tsvHeader = false;
    unsigned jobs = 1; // threads that calculate a batch
    // The report's parameters as typed, with --format=html or inputs only: the number texts
    // are read once the decimal mark is set. reportFields names those given, by the names of
    // their rows, for them to take the place of an inputs file's.
    TReportParameterTexts report;
    std::vector<std::string_view> reportFields;
    std::optional<std::string> inputsFile;      // --inputs: one calculation from an inputs file
    std::optional<std::string> outputDirectory; // --output-dir: one report file for each line
    std::string baseUrl;                        // --base-url, with --format=links
};

// The parsed command line, or, after --help, --version or a usage error, the exit status;
// help and version go to output, what was wrong to errors.
std::variant<TCommandLine, int> ParseCommandLine(int argc, const char* const* argv,
                                                 std::ostream& output, std::ostream& errors);
