// Both number conversions on the texts that the nine input fields typically hold and on the
// values that a run shows: one conversion runs on every keystroke, 39 on every run.
#include "numbers/numbers.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> FieldTexts = {
    "0,00012", "200", "500", "0,01", "0,0152", "4,9", "120000000", "8,25e10", "0,0000192"};

const std::vector<double> ShownValues = {0.0004906,
                                         0.07021,
                                         1.01523,
                                         0.0078,
                                         0.08,
                                         -40,
                                         15,
                                         120000000,
                                         0.003527777777777778,
                                         -744477.3157955145,
                                         2147483647,
                                         1.7976931348623157e308,
                                         4.9e-324,
                                         1e15 - 0.1};

void BM_TextToNumber(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : FieldTexts)
            benchmark::DoNotOptimize(TextToNumber(text, ','));
    state.SetItemsProcessed(state.iterations() * FieldTexts.size());
}
BENCHMARK(BM_TextToNumber);

void BM_NumberToText(benchmark::State& state) {
    for (auto _ : state)
        for (double value : ShownValues)
            benchmark::DoNotOptimize(NumberToText(value, ','));
    state.SetItemsProcessed(state.iterations() * ShownValues.size());
}
BENCHMARK(BM_NumberToText);

// The same texts in their own buffers, as the writers take them: no string is made.
void BM_NumberText(benchmark::State& state) {
    for (auto _ : state)
        for (double value : ShownValues)
            benchmark::DoNotOptimize(TNumberText(value, ','));
    state.SetItemsProcessed(state.iterations() * ShownValues.size());
}
BENCHMARK(BM_NumberText);

} // namespace
