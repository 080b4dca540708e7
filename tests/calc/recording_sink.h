// A sink that keeps what a run published, for the calculation's tests.
#pragma once

#include "calc/calculation_run.h"
#include "calc/published_value.h"
#include "calc/run_results.h"

#include <string>
#include <vector>

struct PublishedValue {
    TValueId id;
    double value;
    friend bool operator==(const PublishedValue&, const PublishedValue&) = default;
};

class RecordingSink : public TCalculationSink {
public:
    void Publish(TValueId id, double value) override { values.push_back({id, value}); }
    void ShowValidityMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<PublishedValue> values;
    std::vector<std::string> messages;
};

// The results of a run of the inputs, as its published values fill them.
inline TLineResults ResultsOf(const TLineInputs& inputs) {
    RecordingSink sink;
    RunCalculation(inputs, sink);
    TRunResults run;
    for (const PublishedValue& published : sink.values)
        run.Store(published.id, published.value);
    return run.Results();
}
