#!/usr/bin/env bash
# Each writer alone against the calculation alone, on the worked example's record and on the
# span sweep's 16 records: the median of REPEATS repetitions of each benchmark of
# cli_benchmark, run in one process in random interleaving, so that a change of the
# machine's load falls on all of them alike. The calculation stands twice: RunCalculation on
# the inputs as numbers, and Calculate on the line's texts as strela-cli runs it for each
# line (the texts read by the number syntax, the calculation and its record). Pinned to one
# processor (CPU, 3 by default) where the machine has it.
#   bench/writers_against_calculation.sh [BUILD [REPEATS [CPU]]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
repeats=${2:-25}
cpu=${3:-3}
pin=()
if command -v taskset >/dev/null && taskset -c "$cpu" true 2>/dev/null; then
    pin=(taskset -c "$cpu")
fi

echo "load average $(cut -d' ' -f1-3 /proc/loadavg); median of $repeats, interleaved"
"${pin[@]}" "$build/bench/cli_benchmark" \
    --benchmark_filter='^(WriteRecord|WriteSweepRecords|RunCalculationAlone/(WorkedExample|SpanSweep)$|CalculateRecords)' \
    --benchmark_repetitions="$repeats" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ {
        name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
        scale = $5 == "ms" ? 1000 : $5 == "ns" ? 0.001 : $5 == "s" ? 1e6 : 1
        us[name] = $3 * scale
    }
    END {
        split("WorkedExample SpanSweep", inputs, " ")
        split("table tsv json", formats, " ")
        for (i = 1; i <= 2; ++i) {
            input = inputs[i]
            writer = input == "WorkedExample" ? "WriteRecord" : "WriteSweepRecords"
            alone = us["RunCalculationAlone/" input]
            record = us["CalculateRecords/" input]
            printf "%s: RunCalculation %.2f us, Calculate %.2f us\n", input, alone, record
            for (f = 1; f <= 3; ++f) {
                w = us[writer "/" formats[f]]
                printf "  %-5s %8.2f us, %.2f of RunCalculation, %.2f of Calculate\n",
                       formats[f], w, w / alone, w / record
            }
        }
    }'
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
