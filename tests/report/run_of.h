// The results of a complete run of the calculation, for the report's tests.
#pragma once

#include "calc/run_results.h"
#include "report/report_document.h"

#include <stdexcept>
#include <string>

class TRunSink : public TCalculationSink {
public:
    void Publish(TValueId id, double value) override { run.Store(id, value); }
    void ShowValidityMessage(const std::string& message) override {
        throw std::logic_error(message);
    }
    TRunResults run;
};

inline TLineResults RunOf(const TLineInputs& inputs) {
    TRunSink sink;
    RunCalculation(inputs, sink);
    return sink.run.Results();
}

// The report of a complete run of the inputs, its figures computed with the parameters, its
// numbers written with the mark.
inline std::string ReportOf(const TLineInputs& inputs, const TReportParameters& parameters,
                            char mark) {
    const TLineResults results = RunOf(inputs);
    return ReportDocument(inputs, results, ComputeReportFigures(inputs, results, parameters),
                          parameters, mark);
}
inline std::string ReportOf(const TLineInputs& inputs, char mark) {
    return ReportOf(inputs, {}, mark);
}
