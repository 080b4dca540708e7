// The report's sag-tension table: one state equation, tension scan and sag for each
// temperature, 17 rows from -40 to 40 degrees by default and at most 201, for the worked
// example and for a span whose every scan runs to the end; and for the worked example all
// the report's figures (the table among them), the design method's, and the whole report made
// from them.
#include "calc/design_method.h"
#include "calc/line_calculation.h"
#include "calc/report_figures.h"
#include "calc/run_results.h"
#include "calc/sag_tension_table.h"
#include "report/report_document.h"

#include <benchmark/benchmark.h>

namespace {

const TLineInputs WorkedExample{0.00012, 200,       500,         0.01,     0.0152,
                                4.9,     120000000, 82500000000, 0.0000192};
const TLineInputs EveryScanToTheEnd{1, 1, 0, 0, 1, 1, 200000, 1, 1};

void Table(benchmark::State& state, const TLineInputs& inputs, TTemperatureRange range) {
    const TLineLoads loads = ComputeLoads(inputs);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeSagTensionTable(inputs, loads, range));
}
BENCHMARK_CAPTURE(Table, WorkedExample_17Rows, WorkedExample, {})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Table, EveryScanToTheEnd_17Rows, EveryScanToTheEnd, {})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Table, WorkedExample_201Rows, WorkedExample, {-100, 100, 1})
    ->Unit(benchmark::kMicrosecond);

class ResultsSink : public TCalculationSink {
public:
    void Publish(TValueId id, double value) override { results.Store(id, value); }
    void ShowValidityMessage(const std::string&) override {}
    TRunResults results;
};

TLineResults WorkedExampleResults() {
    ResultsSink sink;
    RunCalculation(WorkedExample, sink);
    return sink.results.Results();
}

void BM_ReportFigures_WorkedExample(benchmark::State& state) {
    const TLineResults results = WorkedExampleResults();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeReportFigures(WorkedExample, results, {}));
}
BENCHMARK(BM_ReportFigures_WorkedExample)->Unit(benchmark::kMicrosecond);

// The design method's figures alone, which the report's figures above include: with a section
// of six spans and the clearance over all of them.
void BM_DesignMethodFigures_WorkedExample(benchmark::State& state) {
    const TLineResults results = WorkedExampleResults();
    TFigureOptions options;
    options.sectionSpans = {180, 200, 220, 150, 240, 210};
    options.supportHeight = 20;
    options.clearance = 6;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeDesignMethodFigures(WorkedExample, results, options, {}));
}
BENCHMARK(BM_DesignMethodFigures_WorkedExample)->Unit(benchmark::kMicrosecond);

void BM_ReportDocument_WorkedExample(benchmark::State& state) {
    const TLineResults results = WorkedExampleResults();
    const TReportParameters parameters;
    const TReportFigures figures = ComputeReportFigures(WorkedExample, results, parameters);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportDocument(WorkedExample, results, figures, parameters, '.'));
}
BENCHMARK(BM_ReportDocument_WorkedExample)->Unit(benchmark::kMicrosecond);

} // namespace
