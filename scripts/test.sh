#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: built with g++ (the x87 extended
# type), then with clang and the software extended type, cross-built for aarch64 under qemu,
# the browser version, then with g++ under the sanitizers; then a bounded run of each fuzz
# target. Every native and cross build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}" "${web_test_packages[@]}"

# The clang build computes with the software extended type: the whole suite must pass on
# the integers alone, as on a processor without the x87 unit.
clang_build_options=(-DSTRELA_EXTENDED=soft)

scripts/build.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/test-clang.sh "${clang_build_options[@]}"
scripts/test-aarch64.sh
scripts/test-web.sh
scripts/test-sanitizers.sh
scripts/fuzz.sh 30
