// The calculation of one line of inputs computed apart from the program's own: with the other
// implementation of Extended (the software one where the program has the x87 unit's, and the
// other way round), the number texts and the calculation compiled anew for it, and every
// tension scan evaluated step by step as written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TReferenceValue {
    int caseNumber; // 0 for a load
    int field;      // a TResultField
    double value;
    std::string text; // as shown
};

struct TReferenceCalculation {
    // The double stored for each input, A to alfa, up to the first whose text fails.
    std::array<std::optional<double>, 9> inputs;
    std::vector<TReferenceValue> values; // in the order of publication
    std::optional<std::string> validityMessage;
    std::optional<std::string> errorClass, errorMessage;
};

// Each text as an input field holds it, A to alfa, read with decimal mark `mark`; no text
// stands for 0.
TReferenceCalculation CalculateReference(const std::array<std::optional<std::string>, 9>& texts,
                                         char mark);

// A row of the sag-tension table: the state of the conductor at a temperature, or the class
// of the error that ended it; computed from the rule of the table, not by its code.
struct TReferenceState {
    double K = 0.0, B = 0.0;
    std::int32_t H2 = 0;
    double Sag = 0.0;
    std::optional<std::string> errorClass;
};

// The stored inputs, A to alfa, of a calculation that published all its values.
TReferenceState ReferenceSagTensionState(const std::array<double, 9>& inputs, double T);
