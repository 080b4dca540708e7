#!/usr/bin/env bash
# strela-cli as a user runs it: calculations per second for batches of worst-case and of
# realistic lines, in each format on one thread and in tsv on 1, 2, 4 and 8 threads (--jobs),
# and the peak memory of a small and of a large batch and of a line of 100 MiB, which stays
# the same however many lines come and however long they are. Needs the build in build/
# (scripts/build.sh). The machine's load is printed beside the figures: other programs on
# the same processors take their share of the threads' time.
#   bench/cli_batch.sh [REPEATS]   each figure the best of REPEATS runs (3 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=build/cli/strela-cli
repeats=${1:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# repeat COUNT LINE: the line COUNT times
repeat() { awk -v count="$1" -v line="$2" 'BEGIN { for (i = 0; i < count; ++i) print line }'; }

worst=$'1\t1\t0\t0\t1\t1\t200000\t1\t1' # every tension scan runs to 100001
cheap=$'1\t1\t0\t0\t1\t1\t1\t1\t1'      # every scan stops at once

repeat 3200 "$worst" >"$work/worst"
# the worked example over 300 span lengths and two temperature coefficients, 120 times
for L in $(seq 100 1 399); do
    for alfa in 0.0000192 0.000023; do
        printf '0.00012\t%s\t500\t0.01\t0.0152\t4.9\t120000000\t82500000000\t%s\n' "$L" "$alfa"
    done
done >"$work/sweep"
for _ in $(seq 120); do cat "$work/sweep"; done >"$work/realistic"
repeat 10000 "$cheap" >"$work/small"
repeat 200000 "$cheap" >"$work/large"
{
    head -c $((100 * 1024 * 1024)) /dev/zero | tr '\0' '1'
    echo
    echo "$cheap"
} >"$work/long-line"

echo "$(nproc) processors; load average $(cut -d' ' -f1-3 /proc/loadavg) before"

# best FILE ARGUMENT...: of the runs, the shortest seconds with that run's processor seconds
# (user and system, over all its threads), and the largest peak memory in KiB
best() {
    local file=$1 seconds kib cpu bestSeconds="" bestCpu="" bestKib=0
    shift
    for _ in $(seq "$repeats"); do
        /usr/bin/time -f '%e %M %U %S' -o "$work/time" "$cli" "$@" <"$file" >/dev/null || true
        # the last line: before it, time tells a status other than 0
        read -r seconds kib user system < <(tail -n 1 "$work/time")
        cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
        if [ -z "$bestSeconds" ] || awk -v a="$seconds" -v b="$bestSeconds" 'BEGIN { exit !(a < b) }'; then
            bestSeconds=$seconds bestCpu=$cpu
        fi
        [ "$kib" -gt "$bestKib" ] && bestKib=$kib
    done
    echo "$bestSeconds $bestKib $bestCpu"
}

# run NAME FILE ARGUMENT...: prints lines, seconds, calculations per second and peak memory
run() {
    local name=$1 file=$2 lines seconds kib
    shift 2
    lines=$(wc -l <"$file")
    read -r seconds kib _ < <(best "$file" "$@")
    awk -v name="$name" -v a="$*" -v n="$lines" -v s="$seconds" -v k="$kib" \
        'BEGIN { printf "%-10s %-22s %8d lines %7.2f s %10.0f calculations/s %7d KiB peak\n",
                 name, a, n, s, (s > 0 ? n / s : 0), k }'
}

for format in table tsv json; do
    run worst "$work/worst" --format="$format" --jobs=1
    run realistic "$work/realistic" --format="$format" --jobs=1
done

# jobs NAME FILE: calculations per second on 1, 2, 4 and 8 threads, each against N times the
# one-thread figure, and the processor time per calculation, which stays the same when the
# threads cost nothing beside the calculations: a shortfall with the same processor time is
# the share of the processors that other programs took
jobs() {
    local name=$1 file=$2 lines seconds kib cpu single=""
    lines=$(wc -l <"$file")
    for n in 1 2 4 8; do
        read -r seconds kib cpu < <(best "$file" --format=tsv --jobs=$n)
        [ -n "$single" ] || single=$seconds
        awk -v name="$name" -v n="$n" -v lines="$lines" -v s="$seconds" -v one="$single" -v cpu="$cpu" \
            'BEGIN { printf "%-10s --jobs=%d %10.0f calculations/s %5.2f times one thread (target %.1f) %7.1f processor-us/calculation\n",
                     name, n, lines / s, one / s, (n == 1 ? 1 : 0.8 * n), cpu / lines * 1e6 }'
    done
}
jobs worst "$work/worst"
jobs realistic "$work/realistic"

run small "$work/small" --format=json --jobs=1
run large "$work/large" --format=json --jobs=1
run large "$work/large" --format=json --jobs=8
run long-line "$work/long-line" --format=json --jobs=1
run long-line "$work/long-line" --format=json --jobs=8
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) after"
