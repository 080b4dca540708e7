#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, and prints each phase's time:
#   g++ with the x87 extended type in build/ (the test preset), warnings as errors, every
#     test, and each benchmark once;
#   clang with the software extended type under AddressSanitizer and
#     UndefinedBehaviorSanitizer in build-sanitizers/, every test and each fuzz target over
#     its seeds and for a short run (scripts/test-sanitizers.sh);
#   the cross build for aarch64 under qemu (scripts/test-aarch64.sh), and beside it the
#     browser version (scripts/test-web.sh).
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

# The browser version's tests wait on chromium much of their time: they run beside the
# aarch64 cross build and its tests, their output held back until both are done.
both=$SECONDS both_cpu=$(children_cpu)
mkdir -p build-web
web_log=build-web/test.log
scripts/test-web.sh >"$web_log" 2>&1 &
web=$!
aarch64_status=0
scripts/test-aarch64.sh || aarch64_status=$?
web_status=0
wait "$web" || web_status=$?
cat "$web_log"
echo "phase aarch64 and web, beside each other: $((SECONDS - both)) s" \
    "(cpu $(($(children_cpu) - both_cpu)) s)"
if [ "$web_status" -ne 0 ] || [ "$aarch64_status" -ne 0 ]; then
    [ "$web_status" -eq 0 ] || echo "the browser version's tests FAILED"
    [ "$aarch64_status" -eq 0 ] || echo "the aarch64 tests FAILED"
    exit 1
fi
echo "phase total: $((SECONDS - start)) s (cpu $(children_cpu) s)"
