// The whole command-line tool over the given streams.
#pragma once

#include "cli/input_texts.h"
#include "cli/record_writer.h"

#include <istream>
#include <ostream>

// Runs one calculation from the command line, or every line of input, and returns the exit
// status. Results go to output, usage errors to errors.
int RunStrelaCli(int argc, const char* const* argv, std::istream& input, std::ostream& output,
                 std::ostream& errors);

// One calculation from NAME=TEXT arguments; returns its exit status.
int CalculateOnce(const TInputTexts& texts, TRecordWriter& writer);

// Every calculation of the input, each written and flushed before the next line is read;
// a line with the wrong number of fields is told on errors and skipped.
int CalculateBatch(std::istream& input, TRecordWriter& writer, std::ostream& output,
                   std::ostream& errors);
