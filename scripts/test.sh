#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, and prints each phase's time:
#   g++ with the x87 extended type in build/ (the test preset), warnings as errors, every
#     test, and each benchmark once;
#   clang with the software extended type under AddressSanitizer and
#     UndefinedBehaviorSanitizer in build-sanitizers/, every test and each fuzz target over
#     its seeds and for a short run (scripts/test-sanitizers.sh);
#   the browser version (scripts/test-web.sh) and then the cross build for aarch64 under qemu
#     (scripts/test-aarch64.sh), in the background beside the g++ tree's tests and the
#     sanitizer tree, their output held back until the end.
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

# From here the browser version and then the aarch64 tree run in the background, in a process
# group of their own that the script's end ends, beside the g++ tree's tests and the
# sanitizer tree: the browser's tests wait on chromium much of their time, and GoogleTest for
# aarch64 compiles on one processor, so that both processors stay busy to the end.
beside_log=build/beside.log
setsid bash -c 'start=$SECONDS status=0
    scripts/test-web.sh || { status=1; echo "the tests of the browser version FAILED"; }
    scripts/test-aarch64.sh || { status=1; echo "the aarch64 tests FAILED"; }
    echo "phase browser and aarch64, in the background: $((SECONDS - start)) s"
    exit $status' >"$beside_log" 2>&1 &
beside=$!
trap 'kill -- -$beside 2>/dev/null || true' EXIT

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

scripts/test-sanitizers.sh "${1:-5}"

beside_status=0
wait "$beside" || beside_status=$?
trap - EXIT
cat "$beside_log"
[ "$beside_status" -eq 0 ] || exit 1
echo "phase total: $((SECONDS - start)) s (cpu $(children_cpu) s)"
