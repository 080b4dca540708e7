// The report's sag-tension table: one state equation, tension scan and sag for each
// temperature, 17 rows from -40 to 40 degrees by default and at most 201, for the worked
// example and for a span whose every scan runs to the end; and the whole report of the
// worked example, table and chart included.
#include "calc/line_calculation.h"
#include "calc/run_results.h"
#include "report/report_document.h"
#include "report/sag_tension_table.h"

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

void BM_ReportDocument_WorkedExample(benchmark::State& state) {
    ResultsSink sink;
    RunCalculation(WorkedExample, sink);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportDocument(WorkedExample, sink.results.Results()));
}
BENCHMARK(BM_ReportDocument_WorkedExample)->Unit(benchmark::kMicrosecond);

} // namespace
