// One calculation of the command line: its input texts, what it stored, what it published,
// and how it ended. One record is reused for every line of a batch.
#pragma once

#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "cli/input_texts.h"

#include <optional>
#include <string>
#include <vector>

struct TPublishedValue {
    TValueId id;
    double value;
};

struct TCalculationError {
    std::string className; // EConvertError, EInvalidOp, EZeroDivide or EOverflow
    std::string message;   // as the error carries it, without a closing full stop
};

struct TCalculationRecord {
    int line = 1;
    TInputTexts texts;
    // The double stored for each input; empty for the input whose text failed and those after.
    std::array<std::optional<double>, InputFields.size()> inputs;
    std::vector<TPublishedValue> values; // in the order of publication
    std::optional<std::string> validityMessage;
    std::optional<TCalculationError> error;

    bool Complete() const { return values.size() == PublishedValueCount; }
};

// Converts the texts as the window's change handlers do, A to alfa, and runs the
// calculation unless a text fails; fills in every field of the record after texts.
void Calculate(TCalculationRecord& record);
