#!/usr/bin/env bash
# A packager's plain build: `cmake -S SOURCE -B TREE && cmake --build TREE` with CMake's
# default generator on Linux, Unix Makefiles, in a clean tree of its own. Every preset builds
# with Ninja, which makes an output's folder by itself where Make does not, so this is the one
# test of the build's rules under Make: every target without the windows, tests and
# benchmarks, that is the generated header of the forms, strela-cli and its manual page.
# Compiled at -O0: the rules are checked, not the code, which the other trees check.
# Usage: check_default_build.sh SOURCE_DIR CXX_COMPILER
set -euo pipefail
source_dir=$1 compiler=$2

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
if ! cmake -S "$source_dir" -B "$tree" -G "Unix Makefiles" -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O0 -DNDEBUG" -DSTRELA_BUILD_GUI=OFF -DSTRELA_BUILD_TESTS=OFF \
    -DSTRELA_BUILD_BENCHMARKS=OFF >"$tree/configure.log" 2>&1; then
    cat "$tree/configure.log"
    exit 1
fi
if ! cmake --build "$tree" --parallel 2 >"$tree/build.log" 2>&1; then
    tail -n 40 "$tree/build.log"
    exit 1
fi
for file in forms/include/forms/form_facts.h cli/strela-cli packaging/man1/strela-cli.1.gz; do
    [ -s "$tree/$file" ] || { echo "FAIL: the plain build made no $file"; exit 1; }
done
echo "The plain build with Unix Makefiles made the forms' header, strela-cli and its manual page."
