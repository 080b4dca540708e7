// One calculation of the command line: its input texts, what it stored, what it published,
// and how it ended. Records are reused from line to line of a batch.
#pragma once

#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "cli/input_texts.h"
#include "report/report_parameter_texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TPublishedValue {
    TValueId id;
    double value;
};

struct TCalculationError {
    // EConvertError, EInvalidOp, EZeroDivide or EOverflow, or BadInputLine for a line of a
    // batch that gave no nine texts
    std::string className;
    std::string message; // as the error carries it, without a closing full stop
};

struct TCalculationRecord {
    std::int64_t line = 1;   // of the batch's input, counting every line
    std::int64_t number = 1; // among the batch's results: its header and empty lines not counted
    TInputTexts texts;
    TReportParameterTexts titles; // the line's columns of the report's title block
    // Why the line of the batch gave no nine texts ("8 fields, expected 9 separated by tabs");
    // the record then ends with BadInputLine and nothing is computed.
    std::optional<std::string> lineError;
    // The double stored for each input; empty for the input whose text failed and those after.
    std::array<std::optional<double>, InputFields.size()> inputs;
    std::vector<TPublishedValue> values; // in the order of publication
    std::optional<std::string> validityMessage;
    std::optional<TCalculationError> error;

    bool Complete() const { return values.size() == PublishedValueCount; }
};

// Converts the texts as the window's change handlers do, A to alfa, with decimal mark `mark`,
// and runs the calculation unless a text fails; fills in every field of the record after
// lineError.
void Calculate(TCalculationRecord& record, char mark);
