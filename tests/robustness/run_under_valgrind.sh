#!/usr/bin/env bash
# Runs a program under one of valgrind's tools with a file, repeated, as its standard input,
# and passes when the tool finds no error and the program ends with the status expected.
#   run_under_valgrind.sh VALGRIND TOOL INPUT COPIES STATUS PROGRAM [ARGUMENT...]
# TOOL: memcheck (memory errors and leaks) or helgrind (data races and lock misuse).
set -uo pipefail
valgrind=$1 tool=$2 input=$3 copies=$4 expected=$5
shift 5
case $tool in
memcheck)
    # shellcheck disable=SC2054 # the commas are valgrind's, in one option each
    options=(--leak-check=full --show-leak-kinds=definite,indirect,possible
        --errors-for-leak-kinds=definite,indirect,possible) ;;
helgrind) options=(--suppressions="$(dirname "$0")/helgrind.supp") ;;
*)
    echo "unknown tool $tool"
    exit 1
    ;;
esac
tool_failed=99
for _ in $(seq "$copies"); do cat "$input"; done |
    "$valgrind" --tool="$tool" --quiet --error-exitcode=$tool_failed "${options[@]}" "$@" >/dev/null
status=$?
if [ $status -eq $tool_failed ]; then
    echo "$tool found errors"
    exit 1
fi
if [ $status -ne "$expected" ]; then
    echo "exit status $status, expected $expected"
    exit 1
fi
