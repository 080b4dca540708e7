#include "calc/calculation_run.h"

#include "calc/sag_and_length.h"
#include "calc/state_equation.h"
#include "platform/extended.h"

namespace {

class Publisher {
public:
    explicit Publisher(TCalculationSink& sink) : sink_(sink) {}

    void Loads(const TLineLoads& loads) {
        Load(TResultField::H1, loads.H1);
        Load(TResultField::DDL, loads.DDL);
        Load(TResultField::AL, loads.AL);
        Load(TResultField::Qlda, loads.Qlda);
        Load(TResultField::Qgor, loads.Qgor);
        Load(TResultField::Qvert, loads.Qvert);
        Load(TResultField::Q2, loads.Q2);
    }

    void States(int caseNumber, const TCaseResult& result) {
        Case(caseNumber, TResultField::FirstTemperature, result.FirstTemperature);
        Case(caseNumber, TResultField::FirstLoad, result.FirstLoad);
        Case(caseNumber, TResultField::SecondTemperature, result.SecondTemperature);
        Case(caseNumber, TResultField::SecondLoad, result.SecondLoad);
    }

    void Case(int caseNumber, TResultField field, double value) {
        sink_.Publish({caseNumber, field}, value);
    }

private:
    void Load(TResultField field, double value) { sink_.Publish({0, field}, value); }

    TCalculationSink& sink_;
};

} // namespace

double CaseLoad(TLoadSource source, const TLineInputs& inputs, const TLineLoads& loads) {
    switch (source) {
    case TLoadSource::Q1:
        return inputs.Q1;
    case TLoadSource::Q2:
        return loads.Q2;
    case TLoadSource::Qvert:
        return loads.Qvert;
    }
    return 0.0;
}

void RunCalculation(const TLineInputs& inputs, TCalculationSink& sink) {
    if (!InputsAreValid(inputs)) {
        sink.ShowValidityMessage(ValidityMessage);
        return;
    }
    Publisher publish(sink);
    TLineResults results;
    results.loads = ComputeLoads(inputs);
    const TLineLoads& loads = results.loads;

    for (int number = 1; number <= 4; ++number) {
        const TDesignCase& design = DesignCases[number - 1];
        TCaseResult& result = results.cases[number - 1];
        result.FirstTemperature = design.FirstTemperature;
        result.FirstLoad = CaseLoad(design.FirstLoad, inputs, loads);
        result.SecondTemperature = design.SecondTemperature;
        result.SecondLoad = CaseLoad(design.SecondLoad, inputs, loads);
        publish.States(number, result);
        // The loads are shown after the states of the first case, in the window's order.
        if (number == 1)
            publish.Loads(loads);

        const TStateEquation equation =
            BuildStateEquation(inputs, loads, result.FirstTemperature, result.FirstLoad,
                               result.SecondTemperature, result.SecondLoad);
        result.K = equation.K;
        result.B = equation.B;
        publish.Case(number, TResultField::K, result.K);
        publish.Case(number, TResultField::B, result.B);
        result.H2 = FindTension(equation);
        publish.Case(number, TResultField::H2, result.H2);

        if (design.Sag) {
            result.Sag = ComputeSag(inputs, result.SecondLoad, result.H2);
            publish.Case(number, TResultField::Sag, result.Sag);
        }
        if (design.WireLength) {
            result.WireLength = ComputeWireLength(inputs, result.Sag);
            publish.Case(number, TResultField::WireLength, result.WireLength);
        }
    }
}
