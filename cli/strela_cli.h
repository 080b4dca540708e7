// The whole command-line tool over the given input and streams.
#pragma once

#include "cli/byte_input.h"
#include "cli/input_texts.h"
#include "cli/record_writer.h"

#include <ostream>

struct TConsole {
    TByteInput& input;
    bool inputIsTerminal; // a person may be typing: say what the tool waits for
    std::ostream& output;
    std::ostream& errors;
};

// Runs one calculation from the command line, or every line of input, and returns the exit
// status. Results go to output; usage errors, and a failed read or write, to errors.
int RunStrelaCli(int argc, const char* const* argv, const TConsole& console);

// One calculation from NAME=TEXT arguments, read with decimal mark `mark`; returns its exit
// status.
int CalculateOnce(const TInputTexts& texts, char mark, TRecordWriter& writer);

// Every calculation of the input on jobs threads, its texts read and its numbers written with
// decimal mark `mark`, written in the format in input order and
// flushed as it comes; returns the exit status of the calculations. Throws TUsageError, before
// any output, for a header line that does not name the columns (TLineReader), TInputOutputError
// when reading or writing fails, after the results of the lines read before a failed read are
// written; the output's exceptions must include badbit for a failed write to be seen.
int CalculateBatch(TByteInput& input, TOutputFormat format, char mark,
                   const TWriterOptions& options, std::ostream& output, unsigned jobs);
