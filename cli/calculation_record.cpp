#include "cli/calculation_record.h"

#include "calc/calculation_run.h"
#include "numbers/numbers.h"
#include "platform/errors.h"
#include "platform/fpu.h"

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

void Fail(TCalculationRecord& record, const Exception& error) {
    // As before the error box: the next calculation starts from the start-up state.
    ResetFloatingPointUnit();
    record.error = TCalculationError{error.ClassName(), error.Message()};
}

// Fills inputs from the texts; false when a text fails, which then decides the error.
bool StoreInputs(TCalculationRecord& record, TLineInputs& inputs) {
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        const std::optional<std::string>& text = record.texts[i];
        try {
            inputs.*InputFields[i].value = text ? StoredInputValue(*text) : 0.0;
        } catch (const Exception& error) {
            Fail(record, error);
            return false;
        }
        record.inputs[i] = inputs.*InputFields[i].value;
    }
    return true;
}

} // namespace

void Calculate(TCalculationRecord& record) {
    record.inputs.fill(std::nullopt);
    record.values.clear();
    record.validityMessage.reset();
    record.error.reset();
    if (record.lineError) {
        record.error = TCalculationError{"BadInputLine", *record.lineError};
        return;
    }

    TLineInputs inputs;
    if (!StoreInputs(record, inputs))
        return;
    RecordSink sink(record);
    try {
        RunCalculation(inputs, sink);
    } catch (const Exception& error) {
        Fail(record, error);
    }
}
