#!/usr/bin/env bash
# The cost of one calculation through strela-cli on one thread (--jobs=1), in each format,
# for the worked example and for the worst case (all four tension scans to 100001), beside
# the bare x87 loop of the worst case's 400,004 scan steps measured in the same run; each
# figure the median of REPEATS runs, and each calculation against the bare loop.
#   bench/cli_per_calculation.sh [BUILD [REPEATS [LINES]]]
#     BUILD the build tree (build/ by default, with the benchmarks), REPEATS 5 by default,
#     LINES the lines of each batch (20000 by default; fewer for a slow scan)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
repeats=${2:-5}
lines=${3:-20000}
cli=$build/cli/strela-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

repeat() { awk -v count="$1" -v line="$2" 'BEGIN { for (i = 0; i < count; ++i) print line }'; }
repeat "$lines" $'0.00012\t200\t500\t0.01\t0.0152\t4.9\t120000000\t82500000000\t0.0000192' \
    >"$work/worked"
repeat "$lines" $'1\t1\t0\t0\t1\t1\t200000\t1\t1' >"$work/worst"

# median VALUE...: the middle one, or the mean of the two middle ones
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# microseconds FILE FORMAT: the median time of one calculation of the batch in the format
microseconds() {
    local runs=() start end
    for _ in $(seq "$repeats"); do
        start=$(date +%s%N)
        "$cli" --format="$2" --jobs=1 <"$1" >/dev/null
        end=$(date +%s%N)
        runs+=("$(awk -v ns=$((end - start)) -v n="$lines" 'BEGIN { print ns / 1000 / n }')")
    done
    median "${runs[@]}"
}

# the bare loop's median in microseconds, whatever unit the benchmark reports it in
bare_us=$("$build/bench/calc_benchmark" --benchmark_filter='^BM_Reference_BareScanSteps$' \
    --benchmark_repetitions="$repeats" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 == "\"BM_Reference_BareScanSteps_median\"" {
        print $3 * ($5 == "ms" ? 1000 : $5 == "ns" ? 0.001 : $5 == "s" ? 1e6 : 1) }')
echo "load average $(cut -d' ' -f1-3 /proc/loadavg); $lines lines a batch, median of $repeats"
printf 'bare x87 loop of 400,004 scan steps: %10.1f us\n' "$bare_us"
for format in tsv json table; do
    for input in worked worst; do
        us=$(microseconds "$work/$input" "$format")
        awk -v f="$format" -v i="$input" -v us="$us" -v bare="$bare_us" 'BEGIN {
            printf "%-6s %-7s %10.2f us a calculation, %.4f of the bare loop\n",
                   f, i, us, us / bare }'
    done
done
