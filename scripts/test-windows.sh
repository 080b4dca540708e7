#!/usr/bin/env bash
# Cross-builds strela-cli.exe for 64-bit Windows with Debian's mingw-w64 g++ in build-windows/
# (the windows preset) and runs it under Wine, in a prefix of its own in the tree, against the
# x87 build in build/ (the test preset): the worked example in every format, the decimal mark
# of the user's settings, the teacher's batch into a Cyrillic folder, the failures' exit
# statuses and messages, and the JSON Lines of a batch of varied calculations and its reports,
# each byte for byte. Where Wine cannot start, it says so in a line "windows: not run, ..."
# and ends with status 0, the lane skipped:
#   scripts/test-windows.sh [COUNT]     COUNT calculations in the batch, 12000 by default
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-helpers.sh
count=${1:-12000}
tree=build-windows
exe=$tree/cli/strela-cli.exe

cmake --preset windows >/dev/null
phase windows-build cmake --build --preset windows

# The prefix is made on the first run without a display, and with neither Mono nor Gecko,
# which Wine would otherwise offer to download; only its own messages are kept quiet.
# Arguments and file names pass between Linux and Wine as UTF-8.
export LC_ALL=C.UTF-8
export WINEPREFIX=$PWD/$tree/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
unset DISPLAY WAYLAND_DISPLAY
# The prefix's server ends with the script, so that nothing stays behind.
trap 'phase_ended_script; wineserver -k 2>/dev/null || true' EXIT
start_wine() {
    local version
    if ! command -v wine >/dev/null; then
        echo "windows: not run, Wine is not installed"
        return 1
    fi
    version=$(wine "$exe" --version 2>/dev/null) || true
    if [ "$version" != "$(build/cli/strela-cli --version)" ]; then
        echo "windows: not run, Wine cannot start strela-cli.exe (it printed '$version')"
        return 1
    fi
}
native_strela_cli
start_wine || exit 0

win() { wine "$exe" "$@"; }
# set_decimal_symbol SYMBOL: the decimal symbol of the prefix's user settings.
set_decimal_symbol() {
    wine reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f >/dev/null 2>&1
}
scratch=$(mktemp -d "$PWD/$tree/checks.XXXXXX")
trap 'phase_ended_script; rm -rf "$scratch"; wineserver -k 2>/dev/null || true' EXIT
# same WHAT COMMAND...: the command's standard output, standard error and exit status as
# strela-cli.exe gives them, byte for byte those of the Linux build with the same arguments.
same() {
    local what=$1 status
    shift
    status=0
    win "$@" >"$scratch/windows.out" 2>"$scratch/windows.err" <"$scratch/input" || status=$?
    echo "$status" >>"$scratch/windows.err"
    status=0
    build/cli/strela-cli "$@" >"$scratch/linux.out" 2>"$scratch/linux.err" <"$scratch/input" ||
        status=$?
    echo "$status" >>"$scratch/linux.err"
    if ! cmp -s "$scratch/windows.out" "$scratch/linux.out" ||
        ! cmp -s "$scratch/windows.err" "$scratch/linux.err"; then
        echo "windows: $what differs from the Linux build's:"
        diff "$scratch/linux.out" "$scratch/windows.out" | head -20 || true
        diff "$scratch/linux.err" "$scratch/windows.err" | head -20 || true
        return 1
    fi
}

worked=(A=0.00012 L=200 P=500 dL=0.01 D=0.0152 Q1=4.9 sigma=120000000 E=82500000000 alfa=0.0000192)
# shellcheck disable=SC2054 # the commas are the decimal marks of the texts
worked_comma=(A=0,00012 L=200 P=500 dL=0,01 D=0,0152 Q1=4,9 sigma=120000000 E=82500000000
    alfa=0,0000192)
command_line() {
    : >"$scratch/input"
    local format
    for format in table tsv json html inputs; do
        same "the worked example as $format" --decimal-mark=. --format=$format "${worked[@]}"
    done
    same "the help" --help
    build/cli/strela-cli --decimal-mark=. --format=inputs "${worked[@]}" >"$scratch/вариант.txt"
    same "an inputs file of a Cyrillic name" --decimal-mark=. --format=tsv \
        --inputs="$scratch/вариант.txt"
    same "a missing inputs file" --inputs="$scratch/нет.txt"
    same "a usage error" --format=xml
    same "an input that is no number" --decimal-mark=. A=x
    printf '0.00012\t200\t500\t0.01\t0.0152\t4.9\t120000000\t-82500000000\t0.0000192\n1\t1\n' \
        >"$scratch/input"
    same "a batch with a failing line and a short one" --decimal-mark=. --format=tsv --jobs=2
    # Bytes as they stand: a carriage return and a byte-order mark go in and come out as on
    # Linux, and every line ends in LF alone.
    printf '\xef\xbb\xbf0.00012\t200\t500\t0.01\t0.0152\t4.9\t120000000\t82500000000\t0.0000192\r\n' \
        >"$scratch/input"
    same "a line with CR LF" --decimal-mark=. --format=json
    echo "windows: the command line's outputs, messages and exit statuses are the Linux build's"
}
phase windows-command-line command_line

# The mark of the user's settings: "," and "." as the prefix sets them give the outputs of
# --decimal-mark with that mark; a symbol of two characters gives ".".
decimal_symbol() {
    : >"$scratch/input"
    set_decimal_symbol ,
    win "${worked_comma[@]}" >"$scratch/windows.out"
    build/cli/strela-cli --decimal-mark=, "${worked_comma[@]}" >"$scratch/linux.out"
    cmp "$scratch/windows.out" "$scratch/linux.out"
    set_decimal_symbol .
    win "${worked[@]}" >"$scratch/windows.out"
    build/cli/strela-cli --decimal-mark=. "${worked[@]}" >"$scratch/linux.out"
    cmp "$scratch/windows.out" "$scratch/linux.out"
    set_decimal_symbol ',,'
    win --format=json "${worked[@]}" >"$scratch/windows.out"
    build/cli/strela-cli --decimal-mark=. --format=json "${worked[@]}" >"$scratch/linux.out"
    cmp "$scratch/windows.out" "$scratch/linux.out"
    set_decimal_symbol .
    echo "windows: the decimal mark follows the settings' symbol (',', '.', and '.' for ',,')"
}
phase windows-decimal-symbol decimal_symbol

# The teacher's three commands on 30 variants with the mark of the settings, the reports into
# a folder of a Cyrillic name, against the Linux build's with the same mark.
teachers_batch() {
    local batch=$scratch/variants.tsv i
    {
        printf 'variant\tstudent\tA\tL\tP\tdL\tD\tQ1\tsigma\tE\talfa\n'
        for i in $(seq 1 30); do
            printf 'вариант %d\tСтудент %d\t0,00012\t%d,5\t500\t0,01\t0,0152\t4,9\t%d000000\t82500000000\t0,0000192\n' \
                "$i" "$i" $((140 + i * 5)) $((100 + i))
        done
    } >"$batch"
    set_decimal_symbol ,
    local url=https://example.org/strela/index.html
    win --format=html --output-dir="$scratch/отчёты" --teacher="Петров П. П." --base-url=$url \
        <"$batch"
    build/cli/strela-cli --decimal-mark=, --format=html --output-dir="$scratch/linux" \
        --teacher="Петров П. П." --base-url=$url <"$batch"
    diff -r "$scratch/linux" "$scratch/отчёты"
    [ "$(find "$scratch/отчёты" -name '00*.html' | wc -l)" -eq 30 ]
    win --format=links --base-url=$url <"$batch" >"$scratch/windows.links"
    build/cli/strela-cli --decimal-mark=, --format=links --base-url=$url <"$batch" >"$scratch/linux.links"
    cmp "$scratch/windows.links" "$scratch/linux.links"
    win --format=tsv --header <"$batch" >"$scratch/windows.tsv"
    build/cli/strela-cli --decimal-mark=, --format=tsv --header <"$batch" >"$scratch/linux.tsv"
    cmp "$scratch/windows.tsv" "$scratch/linux.tsv"
    set_decimal_symbol .
    echo "windows: the teacher's batch of 30 variants gives the Linux build's reports, manifest, links and answers"
}
phase windows-teachers-batch teachers_batch

# A write that fails ends with status 3 and the same message: a folder that cannot be made,
# a report whose name a folder takes.
failed_writes() {
    printf '0.00012\t200\t500\t0.01\t0.0152\t4.9\t120000000\t82500000000\t0.0000192\n' >"$scratch/input"
    touch "$scratch/a-file"
    same "a folder that cannot be made" --decimal-mark=. --format=html \
        --output-dir="$scratch/a-file/reports"
    mkdir -p "$scratch/taken/0001.html"
    same "a report that cannot be written" --decimal-mark=. --format=html \
        --output-dir="$scratch/taken"
    grep -qx 3 "$scratch/windows.err"
    echo "windows: failed writes end with status 3 and the Linux build's messages"
}
phase windows-failed-writes failed_writes

compare() {
    local batch=$tree/varied_batch.tsv
    python3 tests/cross/varied_batch.py "$count" >"$batch"
    # Exit status 1 tells that some calculation failed, which the batch means to happen.
    run() { "$@" --decimal-mark=. --format=json <"$batch" || [ $? -eq 1 ]; }
    run build/cli/strela-cli >$tree/x87.jsonl
    run wine "$exe" >$tree/windows.jsonl
    [ "$(wc -l <$tree/x87.jsonl)" -eq "$count" ]
    if ! cmp $tree/x87.jsonl $tree/windows.jsonl; then
        echo "windows: strela-cli.exe differs from the x87 build (build-windows/*.jsonl)"
        return 1
    fi
    echo "windows: $count calculations give byte-identical JSON Lines to the x87 build"
}
phase windows-compare compare

compare_reports() {
    reports $tree/varied_batch.tsv build/cli/strela-cli >$tree/x87.html
    reports $tree/varied_batch.tsv wine "$exe" >$tree/windows.html
    if ! cmp $tree/x87.html $tree/windows.html; then
        echo "windows: strela-cli.exe's reports differ from the x87 build's (build-windows/*.html)"
        return 1
    fi
    echo "windows: $report_count reports byte-identical to the x87 build's"
}
phase windows-reports compare_reports
echo "windows: strela-cli.exe is $(stat -c %s "$exe") bytes"
