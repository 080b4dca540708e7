// The inputs and results of a complete run as a two-column table, caption and value, to
// paste into a spreadsheet (tab-separated lines) or a word processor (an HTML table): the
// nine inputs, then the 39 results in the order of the window's fields Edit10 to Edit48.
// Every number is written by NumberToText with decimal mark `mark`.
#pragma once

#include "calc/calculation_run.h"

#include <string>

struct TCopiedResults {
    std::string tabSeparated; // one "caption<TAB>value" line for each input and result
    std::string html;         // the same rows as an HTML table
};

TCopiedResults CopiedResults(const TLineInputs& inputs, const TLineResults& results, char mark);
