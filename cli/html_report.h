// --format=html: the report of one calculation, from NAME=TEXT arguments, --inputs or the one
// line of standard input. A batch of more than one line is a usage error for this format
// (without --output-dir), and a calculation that does not publish all its values gives no
// report.
#pragma once

#include "calc/run_results.h"
#include "calc/sag_tension_table.h"
#include "cli/byte_input.h"
#include "cli/calculation_record.h"
#include "cli/input_texts.h"
#include "cli/record_writer.h"
#include "report/report_parameter_texts.h"

#include <ostream>
#include <variant>

// The one calculation of the input for a format of one calculation, html or inputs, or the
// exit status after telling on errors what was wrong: a usage error when the input holds no
// line or more than one, an incomplete calculation when its one line does not hold nine texts.
std::variant<TInputTexts, int> ReadTheOneCalculation(TByteInput& input, TOutputFormat format,
                                                     std::ostream& errors);

// The report's parameters from their texts, each number read as a field reads it with decimal
// mark `mark`, or the exit status of a usage error after telling what was wrong.
std::variant<TReportParameters, int> ReadReportOptions(const TReportParameterTexts& texts,
                                                       char mark, std::ostream& errors);

// The inputs stored and the values published by a calculated record that published all its
// values.
TLineInputs StoredInputs(const TCalculationRecord& record);
TRunResults PublishedResults(const TCalculationRecord& record);

// The report of a calculated record that published all its values, with decimal mark `mark`.
std::string ReportOf(const TCalculationRecord& record, const TReportParameters& parameters,
                     char mark);

// Writes the report of the calculation to output and returns the exit status; a calculation
// that did not complete is told on errors instead. The texts are read and the numbers written
// with decimal mark `mark`.
int WriteHtmlReport(const TInputTexts& texts, const TReportParameters& parameters, char mark,
                    std::ostream& output, std::ostream& errors);
