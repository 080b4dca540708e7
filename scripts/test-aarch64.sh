#!/usr/bin/env bash
# Cross-builds for aarch64 everything that has no Qt (the calculation, the number texts,
# strela-cli and their tests) in build-aarch64/ with Debian's g++-aarch64-linux-gnu and the
# software extended type, runs the tests under qemu-user, and compares strela-cli's JSON
# Lines on a batch of varied calculations byte for byte with those of the x87 build in
# build/ (scripts/build.sh):
#   scripts/test-aarch64.sh [COUNT]     COUNT calculations in the batch, 12000 by default
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-12000}
toolchain="$PWD/cmake/aarch64-linux-gnu.cmake"

# GoogleTest for aarch64, from the sources that libgtest-dev ships.
googletest=build-aarch64/googletest-install
if [ ! -f "$googletest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B build-aarch64/googletest -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$PWD/$googletest" >/dev/null
    cmake --build build-aarch64/googletest --parallel "$(nproc)"
    cmake --install build-aarch64/googletest >/dev/null
fi

# Valgrind cannot run the aarch64 programs, so the checks under it stay in the native build.
cmake -S . -B build-aarch64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$PWD/$googletest" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DSTRELA_BUILD_GUI=OFF -DSTRELA_BUILD_BENCHMARKS=OFF \
    -DVALGRIND=VALGRIND-NOTFOUND >/dev/null
cmake --build build-aarch64 --parallel "$(nproc)"
# The read-error test preloads a library into strela-cli; under the emulator the host's
# loader and qemu itself see it too, and their complaints land in the output it checks.
ctest --test-dir build-aarch64 --output-on-failure --parallel "$(nproc)" \
    -E 'AReadErrorAfterTheStartEndsTheBatchWithTheResultsBeforeIt'

[ -x build/cli/strela-cli ] || scripts/build.sh
batch=build-aarch64/varied_batch.tsv
python3 tests/cross/varied_batch.py "$count" >"$batch"
# Exit status 1 tells that some calculation failed, which the batch means to happen.
run() { "$@" --decimal-mark=. --format=json <"$batch" || [ $? -eq 1 ]; }
run build/cli/strela-cli >build-aarch64/x87.jsonl
run qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/cli/strela-cli >build-aarch64/aarch64.jsonl
[ "$(wc -l <build-aarch64/x87.jsonl)" -eq "$count" ]
if ! cmp build-aarch64/x87.jsonl build-aarch64/aarch64.jsonl; then
    echo "aarch64: strela-cli differs from the x87 build (build-aarch64/*.jsonl)"
    exit 1
fi
echo "aarch64: $count calculations give byte-identical JSON Lines to the x87 build"
