#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, and prints each phase's time:
#   g++ with the x87 extended type in build/ (the test preset), warnings as errors, every
#     test, and each benchmark once;
#   the cross build for aarch64 under qemu (scripts/test-aarch64.sh);
#   and in the background beside those two, their output held back until the end, clang with
#     the software extended type under AddressSanitizer and UndefinedBehaviorSanitizer in
#     build-sanitizers/, every test and each fuzz target over its seeds and for a short run
#     (scripts/test-sanitizers.sh), and the browser version (scripts/test-web.sh).
#   scripts/test.sh [SECONDS]   seconds of fuzzing per target, 5 by default
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/test-helpers.sh
start=$SECONDS
phase packages scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}" \
    "${web_test_packages[@]}"

cmake --preset test >/dev/null
phase g++-build cmake --build --preset test

# From here the sanitizer tree and the browser version run in the background, each in a
# process group of its own that the script's end ends, their output held back until the end,
# beside the g++ tree's tests and the aarch64 tree: the browser's tests wait on chromium much
# of their time, and GoogleTest for aarch64 compiles on one processor, so that both
# processors stay busy to the end.
#   in_background NAME LOG COMMAND...
background=()
in_background() {
    local name=$1 log=$2
    shift 2
    setsid bash -c 'name=$1
        shift
        "$@"
        status=$?
        echo "phase $name, in the background: $SECONDS s"
        exit $status' - "$name" "$@" >"$log" 2>&1 &
    background+=("$!:$name:$log")
}
trap 'for job in "${background[@]}"; do kill -- -"${job%%:*}" 2>/dev/null || true; done' EXIT
mkdir -p build-sanitizers build-web
in_background sanitizers build-sanitizers/test.log scripts/test-sanitizers.sh "${1:-5}"
in_background web build-web/test.log scripts/test-web.sh

phase g++-tests ctest --preset test
# Each benchmark once, to see that it works: its figures are measured apart (README).
benchmarks() {
    local benchmark log=build/bench/once.log
    for benchmark in build/bench/*_benchmark; do
        if ! "$benchmark" --benchmark_min_time=0 >"$log" 2>&1; then
            cat "$log"
            echo "$benchmark: FAILED"
            return 1
        fi
        echo "$benchmark: runs"
    done
}
phase benchmarks benchmarks

failures=()
scripts/test-aarch64.sh || failures+=(aarch64)
for job in "${background[@]}"; do
    IFS=: read -r pid name log <<<"$job"
    wait "$pid" || failures+=("$name")
    cat "$log"
done
trap - EXIT
if [ ${#failures[@]} -gt 0 ]; then
    echo "FAILED: ${failures[*]}"
    exit 1
fi
echo "phase total: $((SECONDS - start)) s (cpu $(children_cpu) s)"
