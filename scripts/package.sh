#!/usr/bin/env bash
# Installs what is missing, builds the programs in build-deb/ and makes the Debian package
# build-deb/strela_<version>_<arch>.deb from them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}" "${package_packages[@]}"
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSTRELA_BUILD_TESTS=OFF -DSTRELA_BUILD_BENCHMARKS=OFF "$@" >/dev/null
cmake --build build-deb
rm -f build-deb/strela_*.deb
(cd build-deb && cpack)
