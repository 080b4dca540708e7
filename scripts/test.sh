#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, and prints each phase's time:
#   g++ with the x87 extended type in build/ (the test preset), warnings as errors, every
#     test, and each benchmark once;
#   the browser version (scripts/test-web.sh);
#   the cross build for aarch64 under qemu (scripts/test-aarch64.sh);
#   and in the background beside those three, its output held back until the end, clang with
#     the software extended type under AddressSanitizer and UndefinedBehaviorSanitizer in
#     build-sanitizers/, every test and each fuzz target over its seeds and for a short run
#     (scripts/test-sanitizers.sh).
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

# From here the sanitizer tree builds and runs in the background, in a process group of its
# own that the script's end ends, its output held back until the end: beside it the g++
# tree's tests, the browser version, whose tests wait on chromium much of their time, and the
# aarch64 tree, whose GoogleTest compiles on one processor, so that both processors stay busy
# to the end and the two halves take about as long.
mkdir -p build-sanitizers
sanitizers_log=build-sanitizers/test.log
setsid bash -c 'scripts/test-sanitizers.sh "$1"
    status=$?
    echo "phase sanitizers, in the background: $SECONDS s"
    exit $status' - "${1:-5}" >"$sanitizers_log" 2>&1 &
sanitizers=$!
trap 'kill -- -$sanitizers 2>/dev/null || true' EXIT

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

web_status=0
scripts/test-web.sh || web_status=$?
aarch64_status=0
scripts/test-aarch64.sh || aarch64_status=$?
sanitizers_status=0
wait "$sanitizers" || sanitizers_status=$?
trap - EXIT
cat "$sanitizers_log"
if [ "$web_status" -ne 0 ] || [ "$aarch64_status" -ne 0 ] || [ "$sanitizers_status" -ne 0 ]; then
    [ "$web_status" -eq 0 ] || echo "the browser version's tests FAILED"
    [ "$aarch64_status" -eq 0 ] || echo "the aarch64 tests FAILED"
    [ "$sanitizers_status" -eq 0 ] || echo "the sanitizer tree's tests FAILED"
    exit 1
fi
echo "phase total: $((SECONDS - start)) s (cpu $(children_cpu) s)"
