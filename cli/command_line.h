// The options and arguments of strela-cli.
#pragma once

#include "calc/sag_tension_table.h"
#include "cli/record_writer.h"
#include "report/report_parameter_texts.h"

#include <optional>
#include <ostream>
#include <string>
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
    // The report's parameters as typed, with --format=html only: the number texts are read
    // once the decimal mark is set.
    TReportParameterTexts report;
};

// The parsed command line, or, after --help, --version or a usage error, the exit status;
// help and version go to output, what was wrong to errors.
std::variant<TCommandLine, int> ParseCommandLine(int argc, const char* const* argv,
                                                 std::ostream& output, std::ostream& errors);
