// --format=html --output-dir=DIR: the teacher's batch, one report for each line of the input
// that completes, in DIR/NNNN.html by its number among the batch's results from 0001 (a
// header line and empty lines not counted; more digits past 9999), DIR/NNNN-VARIANT.html with
// a variant column (cli/report_file_name.h); each line's title block columns fill its
// report's title block in place of the report's options. DIR is made, with its parents, when
// it is missing; a file of the same name is replaced, and a file of that name that is a
// symbolic link is not followed, so nothing is written outside DIR. A line that does not
// complete writes no file and is told on errors, with its number and its line in the file;
// so is a line whose variant an earlier line has, which changes no exit status.
//
// The manifest: DIR/index.html, a table to print or open (number, line, variant, student,
// the report's file, the link to the page with a base URL), and DIR/index.tsv, the same with
// the answer key of each report (cli/answer_key.h); a line that does not complete is listed
// with its error, a repeated variant with the number that had it first.
#pragma once

#include "calc/sag_tension_table.h"
#include "cli/byte_input.h"
#include "report/report_parameters.h"

#include <ostream>
#include <string>

// Returns the exit status as for a batch; throws TUsageError for a header line that does not
// name the columns, before anything is written, and TInputOutputError when DIR cannot be made
// or a report or the manifest cannot be written, which ends the batch there.
// The lines' texts are read and the reports' numbers written with decimal mark `mark`; a
// non-empty baseUrl gives each line's link in the manifest.
int WriteReportFiles(TByteInput& input, const TReportParameters& parameters, char mark,
                     const std::string& directory, const std::string& baseUrl, unsigned jobs,
                     std::ostream& errors);
