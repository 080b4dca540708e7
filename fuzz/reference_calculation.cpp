// The number texts and the calculation are compiled into the namespace reference, with the
// other Extended; what is shared stays outside it: the standard library, the platform
// layer with its error classes. The run calls the step-by-step scan in
// place of FindTension; the rows of the sag-tension table are written here from their rule.
#ifdef STRELA_REFERENCE_X87
#undef STRELA_EXTENDED_SOFT
#else
#define STRELA_EXTENDED_SOFT 1
#endif

#include "fuzz/reference_calculation.h"

#include "platform/bit_cast.h"
#include "platform/errors.h"
#include "platform/extended.h"
#include "platform/wide_integer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace reference {
#include "calc/line_loads.cpp"
#include "calc/run_results.cpp"
#include "calc/sag_and_length.cpp"
#include "calc/state_equation.cpp"
#include "numbers/number_to_text.cpp"
#include "numbers/shown_digits.cpp"
#include "numbers/text_to_number.cpp"
#define FindTension FindTensionStepByStep
#include "calc/calculation_run.cpp"
#undef FindTension

namespace {

class Sink : public TCalculationSink {
public:
    Sink(TReferenceCalculation& calculation, char mark) : calculation_(calculation), mark_(mark) {}
    void Publish(TValueId id, double value) override {
        calculation_.values.push_back(
            {id.caseNumber, static_cast<int>(id.field), value, NumberToText(value, mark_)});
    }
    void ShowValidityMessage(const std::string& message) override {
        calculation_.validityMessage = message;
    }

private:
    TReferenceCalculation& calculation_;
    char mark_;
};

} // namespace
} // namespace reference

namespace {

// The inputs A to alfa in the order of the fields.
std::array<double*, 9> FieldsOf(reference::TLineInputs& inputs) {
    return {&inputs.A,  &inputs.L,     &inputs.P, &inputs.dL,  &inputs.D,
            &inputs.Q1, &inputs.sigma, &inputs.E, &inputs.alfa};
}

} // namespace

TReferenceCalculation CalculateReference(const std::array<std::optional<std::string>, 9>& texts,
                                         char mark) {
    using namespace reference;
    TReferenceCalculation calculation;
    TLineInputs inputs;
    const std::array<double*, 9> fields = FieldsOf(inputs);
    try {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            *fields[i] = texts[i] ? StoredInputValue(*texts[i], mark) : 0.0;
            calculation.inputs[i] = *fields[i];
        }
        Sink sink(calculation, mark);
        RunCalculation(inputs, sink);
    } catch (const Exception& error) {
        calculation.errorClass = error.ClassName();
        calculation.errorMessage = error.Message();
    }
    return calculation;
}

// From the rule rather than from the program's table code: the first state of the second
// design case, the full load Q2 at -5 degrees, to the conductor's own weight Q1 at T.
TReferenceState ReferenceSagTensionState(const std::array<double, 9>& stored, double T) {
    using namespace reference;
    TLineInputs inputs;
    const std::array<double*, 9> fields = FieldsOf(inputs);
    for (std::size_t i = 0; i < stored.size(); ++i)
        *fields[i] = stored[i];
    TReferenceState state;
    try {
        const TLineLoads loads = ComputeLoads(inputs);
        const TStateEquation equation =
            BuildStateEquation(inputs, loads, -5.0, loads.Q2, T, inputs.Q1);
        const std::int32_t H2 = FindTensionStepByStep(equation);
        state = {equation.K, equation.B, H2, ComputeSag(inputs, inputs.Q1, H2), {}};
    } catch (const Exception& error) {
        state.errorClass = error.ClassName();
    }
    return state;
}
