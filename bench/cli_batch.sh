#!/usr/bin/env bash
# strela-cli as a user runs it: calculations per second for batches of worst-case and of
# realistic lines, and the peak memory of a small and of a large batch, which stays the same
# however many lines come. Needs the build in build/ (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
cli=build/cli/strela-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# repeat COUNT LINE: the line COUNT times
repeat() { awk -v count="$1" -v line="$2" 'BEGIN { for (i = 0; i < count; ++i) print line }'; }

worst=$'1\t1\t0\t0\t1\t1\t200000\t1\t1'        # every tension scan runs to 100001
cheap=$'1\t1\t0\t0\t1\t1\t1\t1\t1'              # every scan stops at once

repeat 200 "$worst" >"$work/worst"
# the worked example over 300 span lengths and two temperature coefficients
for L in $(seq 100 1 399); do
    for alfa in 0.0000192 0.000023; do
        printf '0.00012\t%s\t500\t0.01\t0.0152\t4.9\t120000000\t82500000000\t%s\n' "$L" "$alfa"
    done
done >"$work/realistic"
repeat 10000 "$cheap" >"$work/small"
repeat 200000 "$cheap" >"$work/large"

# run FORMAT FILE: prints lines, seconds, calculations per second and peak memory in KiB
run() {
    local lines
    lines=$(wc -l <"$2")
    /usr/bin/time -f '%e %M' -o "$work/time" "$cli" --format="$1" <"$2" >/dev/null
    read -r seconds kib <"$work/time"
    awk -v f="$1" -v n="$lines" -v s="$seconds" -v k="$kib" -v name="$(basename "$2")" \
        'BEGIN { printf "%-9s %-5s %8d lines %7.2f s %10.0f calculations/s %7d KiB peak\n",
                 name, f, n, s, (s > 0 ? n / s : 0), k }'
}

for format in table tsv json; do
    run "$format" "$work/worst"
    run "$format" "$work/realistic"
done
for format in table tsv json; do
    run "$format" "$work/small"
    run "$format" "$work/large"
done
