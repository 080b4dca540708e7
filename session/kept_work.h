// The work of a window that can be kept and passed on: the nine input texts exactly as they
// were typed, the decimal mark they were typed with, and the report's parameters. An inputs
// file and a link to the page each carry it.
#pragma once

#include "calc/line_loads.h"
#include "report/report_parameter_texts.h"

#include <array>
#include <string>

struct TKeptWork {
    std::array<std::string, InputFields.size()> inputs; // empty: a field nobody typed into
    char mark = '.';                                    // the decimal mark of the texts
    TReportParameterTexts report;
    friend bool operator==(const TKeptWork&, const TKeptWork&) = default;
};

// The same work with its number texts written with decimal mark `mark`: the work's mark and
// `mark` trade places in each input text and in each number text of the report's parameters,
// so a text that did not convert under its own mark does not convert under the new one.
TKeptWork UnderDecimalMark(TKeptWork work, char mark);
