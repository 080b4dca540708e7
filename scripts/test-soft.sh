#!/usr/bin/env bash
# Builds every test with the software extended type (STRELA_EXTENDED=soft) in
# build-soft/ and runs them: the suite must pass on the integers alone, as on a processor
# without the x87 unit.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-soft -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSTRELA_EXTENDED=soft -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
cmake --build build-soft --parallel "$(nproc)"
ctest --test-dir build-soft --output-on-failure --parallel "$(nproc)"
