#!/usr/bin/env bash
# The clang-soft-sanitizers preset's tree build-sanitizers/: builds everything with clang 14,
# the software extended type, AddressSanitizer and UndefinedBehaviorSanitizer at -O1, and the
# fuzz targets; runs every test but the packaging's (any report ends its program with a
# failure), then each fuzz target over its seeds and for a short run.
#   scripts/test-sanitizers.sh [SECONDS]   seconds of fuzzing per target, 10 by default
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-helpers.sh
seconds=${1:-10}
cmake --preset clang-soft-sanitizers >/dev/null
phase sanitizers-build cmake --build --preset clang-soft-sanitizers
phase sanitizers-tests ctest --preset clang-soft-sanitizers
phase fuzz scripts/fuzz.sh --preset clang-soft-sanitizers "$seconds"
