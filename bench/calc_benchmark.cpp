// A whole run for the worked example and for the worst case, where all four tension scans
// run to the end, beside what the bare x87 unit needs for the same 400,004 scan steps. Built
// with either implementation of the extended type (bench/compare_extended.sh runs both).
#include "calc/line_calculation.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

class DiscardingSink : public TCalculationSink {
public:
    void Publish(TValueId, double value) override { benchmark::DoNotOptimize(value); }
    void ShowValidityMessage(const std::string&) override {}
};

void RunOnce(benchmark::State& state, const TLineInputs& inputs) {
    DiscardingSink sink;
    for (auto _ : state)
        RunCalculation(inputs, sink);
}

void BM_RunCalculation_WorkedExample(benchmark::State& state) {
    RunOnce(state, {0.00012, 200, 500, 0.01, 0.0152, 4.9, 120000000, 82500000000, 0.0000192});
}
BENCHMARK(BM_RunCalculation_WorkedExample)->Unit(benchmark::kMicrosecond);

void BM_RunCalculation_EveryScanToTheEnd(benchmark::State& state) {
    RunOnce(state, {1, 1, 0, 0, 1, 1, 200000, 1, 1});
}
BENCHMARK(BM_RunCalculation_EveryScanToTheEnd)->Unit(benchmark::kMicrosecond);

// The tension scan alone, to the end: with its exact shortcut, and step by step as written.
void BM_FindTension_ToTheEnd(benchmark::State& state) {
    const TStateEquation equation{-200000.0, 1.0};
    for (auto _ : state)
        benchmark::DoNotOptimize(FindTension(equation));
}
BENCHMARK(BM_FindTension_ToTheEnd)->Unit(benchmark::kMicrosecond);

void BM_FindTensionStepByStep_ToTheEnd(benchmark::State& state) {
    const TStateEquation equation{-200000.0, 1.0};
    for (auto _ : state)
        benchmark::DoNotOptimize(FindTensionStepByStep(equation));
}
BENCHMARK(BM_FindTensionStepByStep_ToTheEnd)->Unit(benchmark::kMicrosecond);

// The reference: four scans of 100,001 steps as plain long double expressions with the
// same stores to double and no fault checks.
void BM_Reference_BareScanSteps(benchmark::State& state) {
    double K = -200000.0, B = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(K);
        benchmark::DoNotOptimize(B);
        std::int32_t found = 0;
        for (int scan = 0; scan < 4; ++scan) {
            std::int32_t H = 0;
            for (; H <= 100000; ++H) {
                const long double x = static_cast<double>(H);
                const double cube = static_cast<double>(x * x * x);
                const double squareTerm = static_cast<double>(x * x * K);
                const double f =
                    static_cast<double>(cube + static_cast<long double>(squareTerm) - B);
                if (f > 0.0)
                    break;
            }
            found += H;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Reference_BareScanSteps)->Unit(benchmark::kMicrosecond);

} // namespace
