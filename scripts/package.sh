#!/usr/bin/env bash
# Installs what is missing, builds the programs in build-deb/ (the package preset) and makes
# the Debian package build-deb/strela_<version>_<arch>.deb from them.
#   scripts/package.sh [CMAKE_OPTION...]   extra options for the configuration
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}" "${package_packages[@]}"
cmake --preset package "$@" >/dev/null
cmake --build --preset package
rm -f build-deb/strela_*.deb
cpack --preset package
