#!/usr/bin/env bash
# Configures and builds the test preset's tree build/: g++ with the x87 extended type, every
# test and benchmark, warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset test >/dev/null
cmake --build --preset test
