#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, and prints each phase's time. Its
# lanes, each run to its end whatever another's outcome:
#   packages: what scripts/packages.sh lists and this machine lacks;
#   lint: the lint tests of the test preset's tree build/ (clang-format, shellcheck, pyflakes);
#   g++-build, g++-tests, benchmarks: g++ with the x87 extended type in build/, warnings as
#     errors, every other test, and each benchmark once;
#   aarch64: the cross build for aarch64 under qemu (scripts/test-aarch64.sh);
#   windows: strela-cli.exe cross-built with mingw-w64 and run under Wine
#     (scripts/test-windows.sh), not run where Wine cannot start;
#   and in the background beside those, their output held back until the end:
#   sanitizers: clang with the software extended type under AddressSanitizer and
#     UndefinedBehaviorSanitizer in build-sanitizers/, every test and each fuzz target over
#     its seeds and for a short run (scripts/test-sanitizers.sh);
#   web: the browser version (scripts/test-web.sh).
# At the end it lists each lane that failed, with the last 40 lines of its log, and each that
# did not run or ran only in part, with the reason; the exit status is 1 if any lane failed.
#   scripts/test.sh [SECONDS]   seconds of fuzzing per target, 5 by default
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source scripts/packages.sh
source scripts/test-helpers.sh
start=$SECONDS
mkdir -p build build-aarch64 build-windows build-sanitizers build-web

failed=()
skipped=()
# skip NAME REASON: a lane that cannot run, listed at the end with the reason.
skip() {
    echo "lane $1: not run, $2"
    skipped+=("$1 NOT RUN: $2")
}
# Notes the lane NAME whose command ended with STATUS and whose output is in LOG: a failure,
# or CTest's tests that did not run (a test whose tool is missing skips itself, saying why).
account() {
    local name=$1 log=$2 status=$3 not_run
    if [ "$status" -ne 0 ]; then
        failed+=("$name:$log")
        return
    fi
    not_run=$(sed -n '/^The following tests did not run:/,/^$/{/^\s*[0-9]/p}' "$log")
    [ -z "$not_run" ] || skipped+=("$name NOT RUN IN FULL: $(echo "$not_run" | tr -s ' \n' ' ')")
}
# lane NAME LOG COMMAND... runs a lane in the foreground, its output shown as it comes and
# kept in LOG, and returns its status.
lane() {
    local name=$1 log=$2 status=0
    shift 2
    "$@" > >(tee "$log") 2>&1 || status=$?
    wait $! # the last of its output before the next lane's
    account "$name" "$log" "$status"
    return "$status"
}

lane packages build/packages.log phase packages scripts/install-packages.sh \
    "${build_packages[@]}" "${test_packages[@]}" "${web_test_packages[@]}" "${lint_packages[@]}" \
    "${windows_packages[@]}"

lint() { cmake --preset test >/dev/null && ctest --preset test --label-regex '^lint$'; }
lane lint build/lint.log phase lint lint
build() { cmake --preset test >/dev/null && cmake --build --preset test; }
built=yes
lane g++-build build/build.log phase g++-build build || built=

# From here the sanitizer tree and the browser version run in the background, each in a
# process group of its own that the script's end ends, their output held back until the end,
# beside the g++ tree's tests and the aarch64 tree: the browser's tests wait on chromium much
# of their time, and GoogleTest for aarch64 compiles on one processor, so that both
# processors stay busy to the end.
#   in_background NAME LOG COMMAND...
background=()
in_background() {
    local name=$1 log=$2
    shift 2
    # shellcheck disable=SC2016 # the lane's own shell expands them
    setsid bash -c 'name=$1
        shift
        "$@"
        status=$?
        echo "phase $name, in the background: $SECONDS s"
        exit $status' - "$name" "$@" >"$log" 2>&1 &
    background+=("$!:$name:$log")
}
trap 'for job in "${background[@]}"; do kill -- -"${job%%:*}" 2>/dev/null || true; done' EXIT
in_background sanitizers build-sanitizers/test.log scripts/test-sanitizers.sh "${1:-5}"
in_background web build-web/test.log scripts/test-web.sh

# Each benchmark once, to see that it works: its figures are measured apart (README).
benchmarks() {
    local benchmark log=build/bench/once.log
    for benchmark in build/bench/*_benchmark; do
        if ! "$benchmark" --benchmark_min_time=0 >"$log" 2>&1; then
            cat "$log"
            echo "$benchmark: FAILED"
            return 1
        fi
        echo "$benchmark: runs"
    done
}
if [ -n "$built" ]; then
    lane g++-tests build/tests.log phase g++-tests ctest --preset test --label-exclude '^lint$'
    lane benchmarks build/benchmarks.log phase benchmarks benchmarks
else
    skip g++-tests "the g++ build failed (build/build.log)"
    skip benchmarks "the g++ build failed (build/build.log)"
fi

lane aarch64 build-aarch64/test.log scripts/test-aarch64.sh
# The Windows lane says "windows: not run, REASON" and succeeds where Wine cannot start.
if lane windows build-windows/test.log scripts/test-windows.sh; then
    not_run=$(sed -n 's/^windows: not run, //p' build-windows/test.log)
    [ -z "$not_run" ] || skipped+=("windows NOT RUN: $not_run")
fi
for job in "${background[@]}"; do
    IFS=: read -r pid name log <<<"$job"
    status=0
    wait "$pid" || status=$?
    cat "$log"
    account "$name" "$log" "$status"
done
trap - EXIT

echo
for entry in "${failed[@]}"; do
    name=${entry%%:*} log=${entry#*:}
    echo "==== lane $name FAILED; the last 40 lines of $log:"
    tail -n 40 "$log"
    echo
done
for entry in "${skipped[@]}"; do
    echo "==== lane $entry"
done
echo "phase total: $((SECONDS - start)) s (cpu $(children_cpu) s)"
if [ ${#failed[@]} -gt 0 ]; then
    echo "FAILED: $(for entry in "${failed[@]}"; do printf '%s ' "${entry%%:*}"; done)"
    exit 1
fi
