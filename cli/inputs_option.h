// --inputs=FILE, an inputs file taken as one calculation, and --format=inputs, the inputs file
// of one calculation.
#pragma once

#include "cli/input_texts.h"
#include "report/report_parameter_texts.h"
#include "session/kept_work.h"

#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The texts of a work's inputs: an empty text is an input nobody typed.
TInputTexts InputTextsOf(const TKeptWork& work);
// The work of a calculation's texts, typed with decimal mark `mark`.
TKeptWork KeptWorkOf(const TInputTexts& texts, const TReportParameterTexts& report, char mark);

// The work of the file under decimal mark `mark`, the one in force, or the exit status of a
// usage error after telling on errors why the file was refused. Throws TInputOutputError when
// the file cannot be read.
std::variant<TKeptWork, int> ReadInputsOption(const std::string& path, char mark,
                                              std::ostream& errors);

// The report's parameters of a file with those that the command line gave (by the names of
// their rows) taken from the options in place of the file's.
TReportParameterTexts WithReportOptions(TReportParameterTexts file,
                                        const TReportParameterTexts& options,
                                        const std::vector<std::string_view>& given);

// Writes the inputs file of the calculation and returns the exit status: a usage error, told
// on errors, when a file cannot hold its texts.
int WriteInputsFile(const TKeptWork& work, std::ostream& output, std::ostream& errors);
