// --format=html: the report of one calculation, from NAME=TEXT arguments or from the one
// line of standard input. A batch of more than one line is a usage error for this format,
// and a calculation that does not publish all its values gives no report.
#pragma once

#include "cli/byte_input.h"
#include "cli/input_texts.h"
#include "report/sag_tension_table.h"

#include <optional>
#include <ostream>

// The one calculation of the input; empty, with the usage error told on errors, when the
// input holds none or more than one.
std::optional<TInputTexts> ReadTheOneCalculation(TByteInput& input, std::ostream& errors);

// Writes the report of the calculation to output and returns the exit status; a calculation
// that did not complete is told on errors instead.
int WriteHtmlReport(const TInputTexts& texts, const TTemperatureRange& temperatures,
                    std::ostream& output, std::ostream& errors);
