/*
 * Takes one record from its texts to its published values and keeps whatever was reached.
 * Calculate converts the texts through StoreInputs and, if all pass, runs the calculation with a
 * RecordSink that appends each value as it is published. A fault midway therefore leaves the
 * earlier inputs and values in the record beside the error.
 */
#include "cli/calculation_record.h"

#include "calc/calculation_run.h"
#include "numbers/numbers.h"
#include "platform/guarded_call.h"

namespace {

class RecordSink : public TCalculationSink {
public:
    explicit RecordSink(TCalculationRecord& record) : record_(record) {}
    void Publish(TValueId id, double value) override { record_.values.push_back({id, value}); }
    void ShowValidityMessage(const std::string& message) override {
        record_.validityMessage = message;
    }

private:
    TCalculationRecord& record_;
};

void Fail(TCalculationRecord& record, const TFault& fault) {
    record.error = TCalculationError{fault.className, fault.message};
}

// Fills inputs from the texts; false when a text fails, which then decides the error.
bool StoreInputs(TCalculationRecord& record, TLineInputs& inputs, char mark) {
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        const std::optional<std::string>& text = record.texts[i];
        // A missing text stores 0 with no conversion; an empty text is still converted.
        const std::optional<TFault> fault = GuardedCall(
            [&] { inputs.*InputFields[i].value = text ? StoredInputValue(*text, mark) : 0.0; });
        if (fault) {
            Fail(record, *fault);
            return false;
        }
        record.inputs[i] = inputs.*InputFields[i].value;
    }
    return true;
}

} // namespace

void Calculate(TCalculationRecord& record, char mark) {
    // Clearing comes before the lineError test, so that a bad line does not carry the values of
    // the line before it.
    record.inputs.fill(std::nullopt);
    record.values.clear();
    record.validityMessage.reset();
    record.error.reset();
    if (record.lineError) {
        record.error = TCalculationError{"BadInputLine", *record.lineError};
        return;
    }

    TLineInputs inputs;
    if (!StoreInputs(record, inputs, mark))
        return;
    RecordSink sink(record);
    if (const std::optional<TFault> fault = GuardedCall([&] { RunCalculation(inputs, sink); }))
        Fail(record, *fault);
}
