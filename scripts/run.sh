#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}"
scripts/build.sh
if [ -x build/ui/strela ]; then
    exec build/ui/strela "$@"
fi
echo "The calculation is built; the window is not there yet."
