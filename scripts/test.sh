#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, and prints each phase's time:
#   g++ with the x87 extended type in build/ (the test preset), warnings as errors, every
#     test, and each benchmark once;
#   clang with the software extended type under AddressSanitizer and
#     UndefinedBehaviorSanitizer in build-sanitizers/, every test and each fuzz target over
#     its seeds and for a short run (scripts/test-sanitizers.sh);
#   the cross build for aarch64 under qemu (scripts/test-aarch64.sh);
#   the browser version (scripts/test-web.sh).
#   scripts/test.sh [SECONDS]   seconds of fuzzing per target, 10 by default
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/phase.sh
start=$SECONDS
phase packages scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}" \
    "${web_test_packages[@]}"

cmake --preset test >/dev/null
phase g++-build cmake --build --preset test
phase g++-tests ctest --preset test
# Each benchmark once, to see it work: its figures are measured apart (README).
benchmarks() {
    local benchmark
    for benchmark in build/bench/*_benchmark; do
        "$benchmark" --benchmark_min_time=0 >/dev/null
        echo "$benchmark: runs"
    done
}
phase benchmarks benchmarks

scripts/test-sanitizers.sh "${1:-10}"
scripts/test-aarch64.sh
scripts/test-web.sh
echo "phase total: $((SECONDS - start)) s"
