#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ with clang 14 and runs each in turn.
#   scripts/fuzz.sh [SECONDS [TARGET...]]   SECONDS per target, 30 by default; every target
#                                            unless named (text_to_number_fuzzer, ...)
# The corpus grows in build-fuzz/corpus/TARGET, seeded from fuzz/corpus/TARGET; an input that
# breaks a property or trips a sanitizer is saved in build-fuzz/artifacts/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(ls fuzz/corpus))

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DSTRELA_BUILD_FUZZERS=ON -DSTRELA_BUILD_GUI=OFF \
    -DSTRELA_BUILD_TESTS=OFF -DSTRELA_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]}"

mkdir -p build-fuzz/artifacts build-fuzz/logs
for target in "${targets[@]}"; do
    options=()
    [ -f "fuzz/$target.options" ] && read -ra options <"fuzz/$target.options"
    mkdir -p "build-fuzz/corpus/$target"
    log="build-fuzz/logs/$target.log"
    if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/artifacts/$target-" "${options[@]}" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$target: FAILED (log in $log, input in build-fuzz/artifacts/)"
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: $runs executions in $seconds s, no failure"
done
