// --format=html --output-dir=DIR: the teacher's batch, one report for each line of the input
// that completes, in DIR/NNNN.html by the line's number from 0001 (more digits past 9999).
// DIR is made, with its parents, when it is missing; a report of the same name is replaced,
// and a file of that name that is a symbolic link is not followed, so nothing is written
// outside DIR. A line that does not complete writes no file and is told on errors.
#pragma once

#include "calc/sag_tension_table.h"
#include "cli/byte_input.h"
#include "report/report_parameters.h"

#include <ostream>
#include <string>

// Returns the exit status as for a batch; throws TInputOutputError when DIR cannot be made or
// a report cannot be written, which ends the batch there.
// The lines' texts are read and the reports' numbers written with decimal mark `mark`.
int WriteReportFiles(TByteInput& input, const TReportParameters& parameters, char mark,
                     const std::string& directory, unsigned jobs, std::ostream& errors);
