#!/usr/bin/env bash
# Builds every test in build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer
# (g++) and runs them. Any report ends its program with a failure, so the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# g++ leaves float-cast-overflow out of undefined: a number too large for its whole-number
# type is caught too.
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=all"

# The test discovery at build time runs the test programs too, so the options hold for both.
# What the system's own libraries report of themselves is suppressed, file by file.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
ASAN_OPTIONS+=":check_initialization_order=1:suppressions=$PWD/scripts/asan-suppressions.txt"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=g++ -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DSTRELA_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" "$@" >/dev/null
cmake --build build-asan --parallel "$(nproc)"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
