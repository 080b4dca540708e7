#!/usr/bin/env bash
# Builds the whole project with clang 14 in build-clang/, warnings as errors, and runs its
# tests. Lean: optimised with -O1 only, no benchmarks, and without what the g++ build checks
# of the built programs alone (strela-cli under valgrind, the window under a window
# manager, the install and the Debian package).
#   scripts/test-clang.sh [CMAKE_OPTION...]   extra options for this build's configuration
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DSTRELA_BUILD_BENCHMARKS=OFF \
    -DVALGRIND=VALGRIND-NOTFOUND "$@" >/dev/null
cmake --build build-clang --parallel "$(nproc)"
ctest --test-dir build-clang --output-on-failure --parallel "$(nproc)" \
    --label-exclude packaging --exclude-regex '^window_manager'
