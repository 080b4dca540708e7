#!/usr/bin/env bash
# The worst-case run (all four tension scans to 100001) with each implementation of the
# extended type, beside the bare x87 loop, and the ratio of soft to x87:
#   bench/compare_extended.sh        builds build/ (x87) and build-soft/ (soft) first
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cmake -S . -B build-soft -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTRELA_EXTENDED=soft >/dev/null
cmake --build build-soft --parallel "$(nproc)" --target calc_benchmark

median() { # BUILD BENCHMARK: the median real time, in microseconds
    "$1/bench/calc_benchmark" --benchmark_filter="^$2\$" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="\"$2_median\"" '$1 == name { print $3 }'
}
x87=$(median build BM_RunCalculation_EveryScanToTheEnd)
soft=$(median build-soft BM_RunCalculation_EveryScanToTheEnd)
bare=$(median build BM_Reference_BareScanSteps)
echo "worst-case run, x87:  $x87 us"
echo "worst-case run, soft: $soft us"
echo "bare x87 scan loop:   $bare us"
awk -v s="$soft" -v x="$x87" 'BEGIN { printf "soft / x87: %.2f\n", s / x }'
