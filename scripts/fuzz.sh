#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each: once over its seeds in fuzz/corpus/TARGET,
# every input once, then for SECONDS of fuzzing; as many targets at a time as there are
# processors.
#   scripts/fuzz.sh [--preset PRESET] [SECONDS [TARGET...]]
#     PRESET   fuzz (the default): the fuzz targets alone in build-fuzz/, each tension scan
#              stopping at 1000 so that every calculation is short; for long runs.
#              clang-soft-sanitizers: the test command's tree build-sanitizers/, where the
#              calculation is the program's own.
#     SECONDS  per target, 30 by default; every target unless named (text_to_number_fuzzer, ...)
# The corpus grows in TREE/corpus/TARGET, seeded from fuzz/corpus/TARGET; an input that breaks
# a property or trips a sanitizer is saved in TREE/artifacts/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=fuzz
if [ "${1:-}" = --preset ]; then
    preset=$2
    shift 2
fi
case $preset in
fuzz) tree=build-fuzz ;;
clang-soft-sanitizers) tree=build-sanitizers ;;
*) echo "scripts/fuzz.sh: no fuzz targets in preset '$preset'" >&2; exit 2 ;;
esac
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(ls fuzz/corpus)

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)" --target "${targets[@]}"

mkdir -p "$tree/artifacts" "$tree/logs"
rm -f "$tree"/logs/*.failed
# What ended a failed run, in a few lines that the end of the run repeats, where a log read
# from its end finds them: the broken property or the sanitizer's or libFuzzer's own report,
# and the input that caused it, in base64 when it is short enough to be copied from there.
what_failed() {
    local target=$1 log=$2 artifact
    echo "$target:"
    grep -m 4 -A 1 -E '^Broken property|ERROR: |SUMMARY: |ALARM: |out-of-memory|Test unit written' \
        "$log" | cut -c 1-300
    artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    if [ -n "$artifact" ] && [ -f "$artifact" ] && [ "$(stat -c %s "$artifact")" -le 3072 ]; then
        echo "  the input in base64: $(base64 -w 0 "$artifact")"
    fi
}
fuzz() {
    local target=$1 options=()
    [ -f "fuzz/$target.options" ] && read -ra options <"fuzz/$target.options"
    mkdir -p "$tree/corpus/$target"
    local seeds="$tree/logs/$target-seeds.log" log="$tree/logs/$target.log"
    if ! "$tree/fuzz/$target" -runs=0 "${options[@]}" "fuzz/corpus/$target" >"$seeds" 2>&1; then
        tail -n 40 "$seeds"
        echo "$target: FAILED on a seed of fuzz/corpus/$target (log in $seeds)"
        what_failed "$target" "$seeds" >"$tree/logs/$target.failed"
        return 1
    fi
    if ! "$tree/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$tree/artifacts/$target-" "${options[@]}" \
        "$tree/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$target: FAILED (log in $log, input in $tree/artifacts/)"
        what_failed "$target" "$log" >"$tree/logs/$target.failed"
        return 1
    fi
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: every seed, then $runs executions in $seconds s, no failure"
}
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
    { fuzz "$target" || touch "$tree/logs/$target.failed"; } &
done
wait
if compgen -G "$tree/logs/*.failed" >/dev/null; then
    echo "fuzz: what failed"
    cat "$tree"/logs/*.failed
    exit 1
fi
