#!/usr/bin/env bash
# Configures and builds the optimised build in build/, with every test and benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSTRELA_BUILD_TESTS=ON -DSTRELA_BUILD_BENCHMARKS=ON "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
