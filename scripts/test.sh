#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: as built, then with the software
# extended type, then cross-built for aarch64 under qemu, the browser version, then under the
# sanitizers; then a bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}" "${web_test_packages[@]}"
scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/test-soft.sh
scripts/test-aarch64.sh
scripts/test-web.sh
scripts/test-sanitizers.sh
scripts/fuzz.sh 30
