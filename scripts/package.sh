#!/usr/bin/env bash
# Installs what is missing, builds the programs in build-deb/ (the package preset) and makes
# the Debian package build-deb/strela_<version>_<arch>.deb from them, then strela-cli.exe in
# build-windows/ (the windows preset) and its archive for Windows,
# build-windows/strela-cli-<version>-windows-x86_64.zip: the program, the licence and a
# README in Russian and English with the teacher's commands.
#   scripts/package.sh [CMAKE_OPTION...]   extra options for the configuration
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}" "${package_packages[@]}" \
    "${windows_packages[@]}"
cmake --preset package "$@" >/dev/null
cmake --build --preset package
rm -f build-deb/strela_*.deb
cpack --preset package

cmake --preset windows >/dev/null
cmake --build --preset windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
archive=$PWD/build-windows/strela-cli-$version-windows-x86_64.zip
folder=build-windows/zip/strela-cli-$version-windows-x86_64
rm -rf build-windows/zip "$archive"
mkdir -p "$folder"
cp build-windows/cli/strela-cli.exe "$folder/"
# Windows' own line ends for the texts, which Notepad shows either way.
sed 's/$/\r/' LICENSE >"$folder/LICENSE.txt"
sed 's/$/\r/' packaging/windows/README.txt >"$folder/README.txt"
(cd build-windows/zip && zip -q -r -X "$archive" "strela-cli-$version-windows-x86_64")
rm -rf build-windows/zip
echo "$archive"
