// A sink that keeps what a run published, for the calculation's tests.
#pragma once

#include "calc/published_value.h"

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
