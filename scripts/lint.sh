#!/usr/bin/env bash
# Checks the project's own files with one linter and fails on any finding:
#   scripts/lint.sh clang-format   the C++ against the committed .clang-format (clang-format-14)
#   scripts/lint.sh shellcheck     the shell scripts, *.sh and .ci/run, with what they source
#   scripts/lint.sh pyflakes       the Python (Debian's pyflakes3)
# The files are git's: those committed and those added but not ignored, so that no build
# tree's generated file is taken. Ends with status 77, which CTest counts as skipped, when the
# linter or git's list of files is missing. The CTest tests lint.* run it (ctest -L lint).
set -euo pipefail
cd "$(dirname "$0")/.."
linter=${1:-}

case $linter in
clang-format) tool=clang-format-14 patterns=('*.cpp' '*.h') ;;
shellcheck) tool=shellcheck patterns=('*.sh' .ci/run) ;;
pyflakes) tool=pyflakes3 patterns=('*.py') ;;
*)
    echo "usage: scripts/lint.sh clang-format|shellcheck|pyflakes" >&2
    exit 2
    ;;
esac
if ! command -v "$tool" >/dev/null; then
    echo "$linter: $tool is not installed (scripts/packages.sh lists it); not checked"
    exit 77
fi
if ! command -v git >/dev/null || ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "$linter: not a git checkout, so no list of the project's own files; not checked"
    exit 77
fi

files=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] && files+=("$file") # not one deleted but not yet committed
done < <(git ls-files --cached --others --exclude-standard -z -- "${patterns[@]}")
[ ${#files[@]} -gt 0 ] || { echo "$linter: no files found"; exit 1; }

case $linter in
clang-format) clang-format-14 --style=file --dry-run -Werror "${files[@]}" ;;
# -x follows the files that a script sources, which give it its variables and functions.
shellcheck) shellcheck --external-sources --source-path=SCRIPTDIR "${files[@]}" ;;
pyflakes) pyflakes3 "${files[@]}" ;;
esac
echo "$linter: ${#files[@]} files, no finding"
