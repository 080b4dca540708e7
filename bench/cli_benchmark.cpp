// Calculations per second through strela-cli's batch (line reader, calculation, writer),
// beside RunCalculation alone on the same inputs: the command line should cost nearly
// nothing next to the tension scans. Beside them each writer alone on one computed record.
#include "calc/line_calculation.h"
#include "cli/calculation_record.h"
#include "cli/command_line.h"
#include "cli/record_writer.h"
#include "cli/strela_cli.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Every tension scan runs to 100001.
const TLineInputs EveryScanToTheEnd{1, 1, 0, 0, 1, 1, 200000, 1, 1};
const std::string EveryScanToTheEndLine = "1\t1\t0\t0\t1\t1\t200000\t1\t1\n";

// Every scan stops at 1 or 2: what is left is the cost of the command line itself.
const std::string AllOnesLine = "1\t1\t0\t0\t1\t1\t1\t1\t1\n";

// The worked example's input texts, and the numbers that they give.
const TInputTexts WorkedExampleTexts = {"0.00012", "200",       "500",         "0.01",     "0.0152",
                                        "4.9",     "120000000", "82500000000", "0.0000192"};
const TLineInputs WorkedExample{0.00012, 200,       500,         0.01,     0.0152,
                                4.9,     120000000, 82500000000, 0.0000192};

// A sweep of the span length of the worked example from 100 to 400 metres.
std::vector<int> SweepSpans() {
    std::vector<int> spans;
    for (int L = 100; L <= 400; L += 20)
        spans.push_back(L);
    return spans;
}

std::vector<TLineInputs> SpanSweep() {
    std::vector<TLineInputs> sweep;
    for (const int L : SweepSpans())
        sweep.emplace_back(WorkedExample).L = L;
    return sweep;
}

std::vector<TInputTexts> SpanSweepTexts() {
    std::vector<TInputTexts> sweep;
    for (const int L : SweepSpans()) {
        TInputTexts& texts = sweep.emplace_back(WorkedExampleTexts);
        texts[1] = std::to_string(L);
    }
    return sweep;
}

std::string SpanSweepLines() {
    std::string lines;
    for (const TInputTexts& texts : SpanSweepTexts())
        for (std::size_t i = 0; i < texts.size(); ++i)
            lines += *texts[i] + (i + 1 < texts.size() ? "\t" : "\n");
    return lines;
}

class DiscardingBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

class DiscardingSink : public TCalculationSink {
public:
    void Publish(TValueId, double value) override { benchmark::DoNotOptimize(value); }
    void ShowValidityMessage(const std::string&) override {}
};

void Batch(benchmark::State& state, const std::string& lines, TOutputFormat format) {
    DiscardingBuffer buffer;
    std::ostream output(&buffer);
    const auto lineCount = std::count(lines.begin(), lines.end(), '\n');
    for (auto _ : state) {
        std::istringstream stream(lines);
        TStreamInput input(stream);
        if (CalculateBatch(input, format, '.', {}, output, 1) != ExitAllComplete)
            state.SkipWithError("a calculation did not complete");
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
}

// The records of the texts, computed once and written over and over.
void WriteRecords(benchmark::State& state, const std::vector<TInputTexts>& batch,
                  TOutputFormat format) {
    std::vector<TCalculationRecord> records;
    for (const TInputTexts& texts : batch) {
        TCalculationRecord& record = records.emplace_back();
        record.texts = texts;
        Calculate(record, '.');
    }
    DiscardingBuffer buffer;
    std::ostream output(&buffer);
    const std::unique_ptr<TRecordWriter> writer = MakeRecordWriter(format, output, '.');
    for (auto _ : state)
        for (const TCalculationRecord& record : records)
            writer->Write(record);
    state.SetItemsProcessed(state.iterations() * records.size());
}

// The worked example's record.
void WriteRecord(benchmark::State& state, TOutputFormat format) {
    WriteRecords(state, {WorkedExampleTexts}, format);
}

// Each writer alone on records that differ, against RunCalculationAlone/SpanSweep on the
// same inputs.
void WriteSweepRecords(benchmark::State& state, TOutputFormat format) {
    WriteRecords(state, SpanSweepTexts(), format);
}

// What strela-cli does for a line between reading it and writing it: the input texts read
// by the number syntax, the calculation, and its record.
void CalculateRecords(benchmark::State& state, const std::vector<TInputTexts>& batch) {
    std::vector<TCalculationRecord> records(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i)
        records[i].texts = batch[i];
    for (auto _ : state)
        for (TCalculationRecord& record : records)
            Calculate(record, '.');
    state.SetItemsProcessed(state.iterations() * records.size());
}
BENCHMARK_CAPTURE(CalculateRecords, WorkedExample, {WorkedExampleTexts})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CalculateRecords, SpanSweep, SpanSweepTexts())->Unit(benchmark::kMicrosecond);

void RunCalculationAlone(benchmark::State& state, const std::vector<TLineInputs>& batch) {
    DiscardingSink sink;
    for (auto _ : state)
        for (const TLineInputs& inputs : batch)
            RunCalculation(inputs, sink);
    state.SetItemsProcessed(state.iterations() * batch.size());
}

// The worked example alone, against which each writer alone (WriteRecord) is measured.
BENCHMARK_CAPTURE(RunCalculationAlone, WorkedExample, {WorkedExample})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(RunCalculationAlone, EveryScanToTheEnd, {EveryScanToTheEnd})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Batch, EveryScanToTheEnd_table, EveryScanToTheEndLine, TOutputFormat::Table)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Batch, EveryScanToTheEnd_tsv, EveryScanToTheEndLine, TOutputFormat::Tsv)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Batch, EveryScanToTheEnd_json, EveryScanToTheEndLine, TOutputFormat::Json)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(RunCalculationAlone, SpanSweep, SpanSweep())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Batch, SpanSweep_table, SpanSweepLines(), TOutputFormat::Table)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Batch, SpanSweep_tsv, SpanSweepLines(), TOutputFormat::Tsv)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Batch, SpanSweep_json, SpanSweepLines(), TOutputFormat::Json)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(Batch, AllOnes_table, AllOnesLine, TOutputFormat::Table)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Batch, AllOnes_tsv, AllOnesLine, TOutputFormat::Tsv)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Batch, AllOnes_json, AllOnesLine, TOutputFormat::Json)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(WriteSweepRecords, table, TOutputFormat::Table)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteSweepRecords, tsv, TOutputFormat::Tsv)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteSweepRecords, json, TOutputFormat::Json)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(WriteRecord, table, TOutputFormat::Table)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteRecord, tsv, TOutputFormat::Tsv)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteRecord, json, TOutputFormat::Json)->Unit(benchmark::kMicrosecond);

} // namespace
