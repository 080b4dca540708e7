# shellcheck shell=bash
# Sourced by the test scripts. Builds take every processor the script may use (nproc counts
# those of taskset too), and test runs twice as many tests at a time, as many of them wait on
# other programs much of their run (chromium, the window manager, dpkg), unless told otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(($(nproc) * 2))}

# The processor seconds, user and system, of this script's finished children so far.
children_cpu() {
    awk -v tick="$(getconf CLK_TCK)" '{ printf "%.0f", ($16 + $17) / tick }' "/proc/$$/stat"
}

# phase NAME COMMAND... runs the command and then prints "phase NAME: N s (cpu M s)", the
# seconds it took and those its processes spent on the processors, or "phase NAME: FAILED"
# and returns its status. The command runs as a plain command, not in a condition, so that a
# function's own steps still end it at their first failure under set -e: a script run so
# ends there, and says in which phase as it ends.
phase_running=
phase() {
    local name=$1 start=$SECONDS cpu status
    cpu=$(children_cpu)
    shift
    phase_running=$name
    "$@"
    status=$?
    phase_running=
    if [ "$status" -ne 0 ]; then
        echo "phase $name: FAILED with status $status after $((SECONDS - start)) s"
        return "$status"
    fi
    echo "phase $name: $((SECONDS - start)) s (cpu $(($(children_cpu) - cpu)) s)"
}
phase_ended_script() {
    local status=$?
    [ -z "$phase_running" ] || echo "phase $phase_running: FAILED with status $status"
}
trap phase_ended_script EXIT

# Brings build/cli/strela-cli, the x87 build that the other builds are compared with, up to
# date in the test preset's tree. Two scripts may ask at once (scripts/test.sh runs the
# aarch64 and the browser tests beside each other), so they take turns.
native_strela_cli() {
    mkdir -p build
    flock build/.strela-cli.lock bash -c '
        [ -f build/CMakeCache.txt ] || cmake --preset test >/dev/null
        cmake --build --preset test --target strela-cli >/dev/null'
}

# reports BATCH PROGRAM... writes the reports of the batch's first lines as the program makes
# them, each with some of the report's options and followed by its exit status, to standard
# output: what another build must give byte for byte.
report_count=24
reports() {
    local batch=$1 line options i
    shift
    for i in $(seq 0 $((report_count - 1))); do
        line=$(sed -n "$((i + 1))p" "$batch")
        case $((i % 4)) in
        0) options=() ;;
        1) options=(--temperatures=-50:50:1 --steps) ;;
        2) options=(--span=180 --span=200 --span=220 --span=240 --span=260 --span=280
            --support-height=25 --clearance=7) ;;
        3) options=(--author=A --group=B --variant=1 --teacher=C --date=D --steps) ;;
        esac
        echo "report $i:"
        "$@" --decimal-mark=. --format=html "${options[@]}" <<<"$line" 2>&1 && echo 0 || echo $?
    done
}
