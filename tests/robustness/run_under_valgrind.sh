#!/usr/bin/env bash
# Runs a program under valgrind's memcheck with a file as its standard input, and passes
# when memcheck finds no error and no leak and the program ends with the status expected.
#   run_under_valgrind.sh VALGRIND INPUT STATUS PROGRAM [ARGUMENT...]
set -uo pipefail
valgrind=$1 input=$2 expected=$3
shift 3
memcheck_failed=99
"$valgrind" --quiet --error-exitcode=$memcheck_failed --leak-check=full \
    --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
    "$@" <"$input" >/dev/null
status=$?
if [ $status -eq $memcheck_failed ]; then
    echo "memcheck found errors or leaks"
    exit 1
fi
if [ $status -ne "$expected" ]; then
    echo "exit status $status, expected $expected"
    exit 1
fi
