// The identity of each value that a calculation run publishes.
#pragma once

#include <string>

enum class TResultField {
    // the loads
    H1,
    DDL,
    AL,
    Qlda,
    Qgor,
    Qvert,
    Q2,
    // one design case
    FirstTemperature,
    FirstLoad,
    SecondTemperature,
    SecondLoad,
    K,
    B,
    H2,
    Sag,
    WireLength,
};

struct TValueId {
    int caseNumber; // 1 to 4 for a value of a design case, 0 for a load
    TResultField field;

    friend bool operator==(const TValueId&, const TValueId&) = default;
};

// Receives the values of a run in the order of publication, or the validity message.
class TCalculationSink {
public:
    virtual ~TCalculationSink() = default;
    virtual void Publish(TValueId id, double value) = 0;
    virtual void ShowValidityMessage(const std::string& message) = 0;
};
