#!/usr/bin/env bash
# Cross-builds for aarch64 everything that has no Qt (the calculation, the number texts,
# strela-cli and their tests) in build-aarch64/ (the aarch64 preset) with Debian's
# g++-aarch64-linux-gnu and the software extended type, runs the tests under qemu-user, and
# compares strela-cli's JSON Lines on a batch of varied calculations byte for byte with those
# of the x87 build in build/ (the test preset):
#   scripts/test-aarch64.sh [COUNT]     COUNT calculations in the batch, 12000 by default
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-helpers.sh
count=${1:-12000}
toolchain="$PWD/cmake/aarch64-linux-gnu.cmake"

# GoogleTest for aarch64, from the sources that libgtest-dev ships, at -O1, which compiles
# its one large file in two thirds of the time of -O3; the preset finds it.
googletest() {
    local install=build-aarch64/googletest-install
    [ -f "$install/lib/cmake/GTest/GTestConfig.cmake" ] && return
    cmake -S /usr/src/googletest -B build-aarch64/googletest -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$PWD/$install" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build build-aarch64/googletest
    cmake --install build-aarch64/googletest >/dev/null
}
phase aarch64-googletest googletest

# Valgrind cannot run the aarch64 programs, so the checks under it stay in the native build.
cmake --preset aarch64 >/dev/null
phase aarch64-build cmake --build --preset aarch64
phase aarch64-tests ctest --preset aarch64

native_strela_cli
compare() {
    local batch=build-aarch64/varied_batch.tsv
    python3 tests/cross/varied_batch.py "$count" >"$batch"
    # Exit status 1 tells that some calculation failed, which the batch means to happen.
    run() { "$@" --decimal-mark=. --format=json <"$batch" || [ $? -eq 1 ]; }
    run build/cli/strela-cli >build-aarch64/x87.jsonl
    run qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/cli/strela-cli >build-aarch64/aarch64.jsonl
    [ "$(wc -l <build-aarch64/x87.jsonl)" -eq "$count" ]
    if ! cmp build-aarch64/x87.jsonl build-aarch64/aarch64.jsonl; then
        echo "aarch64: strela-cli differs from the x87 build (build-aarch64/*.jsonl)"
        return 1
    fi
    echo "aarch64: $count calculations give byte-identical JSON Lines to the x87 build"
}
phase aarch64-compare compare

# The reports of the batch's first lines byte for byte against those of the x87 build, whose
# reports are printed and checked in its own tests (report.printed); the aarch64 preset
# leaves that test out, as the same markup prints the same.
compare_reports() {
    reports build-aarch64/varied_batch.tsv build/cli/strela-cli >build-aarch64/x87.html
    reports build-aarch64/varied_batch.tsv \
        qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/cli/strela-cli >build-aarch64/aarch64.html
    if ! cmp build-aarch64/x87.html build-aarch64/aarch64.html; then
        echo "aarch64: strela-cli's reports differ from the x87 build's (build-aarch64/*.html)"
        return 1
    fi
    echo "aarch64: $report_count reports byte-identical to the x87 build's"
}
phase aarch64-reports compare_reports
