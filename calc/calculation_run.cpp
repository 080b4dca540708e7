/*
 * Validates the inputs, computes the loads once, then works through the four design cases in
 * order, keeping every value in one TLineResults and publishing it from there. Within a case each
 * step feeds the next: the loads give K and B, these give the tension, the tension gives the sag,
 * and the sag gives the wire length.
 */
#include "calc/calculation_run.h"

#include "calc/published_fields.h"
#include "calc/run_results.h"
#include "calc/sag_and_length.h"
#include "calc/state_equation.h"
#include "platform/extended.h"

namespace {

// Hands the values of a case's fields, or of the loads (case 0), to the sink as the results of
// the run keep them.
class Publisher {
public:
    Publisher(TCalculationSink& sink, const TLineResults& results)
        : sink_(sink), results_(results) {}

    void operator()(int caseNumber, TResultField first, TResultField last) {
        for (const TPublishedField& field : PublishedFieldsFromTo(first, last)) {
            const TValueId id{caseNumber, field.field};
            sink_.Publish(id, ResultValue(results_, id));
        }
    }
    void operator()(int caseNumber, TResultField field) { (*this)(caseNumber, field, field); }

private:
    // Both references must outlive the publisher. Since it reads the results at the moment of the
    // call, a field has to be stored before its range is published, or the sink receives the
    // initial zero.
    TCalculationSink& sink_;
    const TLineResults& results_;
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
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return 0.0;
}

void RunCalculation(const TLineInputs& inputs, TCalculationSink& sink) {
    using F = TResultField;
    if (!InputsAreValid(inputs)) {
        sink.ShowValidityMessage(ValidityMessage);
        return;
    }
    TLineResults results;
    Publisher publish(sink, results);
    results.loads = ComputeLoads(inputs);
    const TLineLoads& loads = results.loads;

    for (int number = 1; number <= 4; ++number) {
        // Cases count from 1 because 0 marks the loads, so case 1 sits at index 0 of both arrays.
        const TDesignCase& design = DesignCases[number - 1];
        TCaseResult& result = results.cases[number - 1];
        result.FirstTemperature = design.FirstTemperature;
        result.FirstLoad = CaseLoad(design.FirstLoad, inputs, loads);
        result.SecondTemperature = design.SecondTemperature;
        result.SecondLoad = CaseLoad(design.SecondLoad, inputs, loads);
        publish(number, F::FirstTemperature, F::SecondLoad);
        // The loads are shown after the states of the first case, in the window's order.
        if (number == 1)
            publish(0, F::H1, F::Q2);

        const TStateEquation equation =
            BuildStateEquation(inputs, loads, result.FirstTemperature, result.FirstLoad,
                               result.SecondTemperature, result.SecondLoad);
        // K and B go out before the scan, so they are already shown if a later step faults.
        result.K = equation.K;
        result.B = equation.B;
        publish(number, F::K, F::B);
        result.H2 = FindTension(equation);
        publish(number, F::H2);

        if (design.Sag) {
            result.Sag = ComputeSag(inputs, result.SecondLoad, result.H2);
            publish(number, F::Sag);
        }
        // Works from the stored sag: a case that asks for a length must also ask for a sag,
        // otherwise the length would come from 0.
        if (design.WireLength) {
            result.WireLength = ComputeWireLength(inputs, result.Sag);
            publish(number, F::WireLength);
        }
    }
}
