#!/usr/bin/env bash
# Runs a command on a display of its own with a window manager: Xvfb with openbox, configured
# by openbox.xml beside this script. Both end with the command, whose status is the result.
# The screen is 1280x1024 unless STRELA_TEST_SCREEN gives another WIDTHxHEIGHT.
# Usage: with_openbox.sh COMMAND [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
server=
manager=

# Xvfb picks a free display number and writes it to the pipe once it takes connections;
# openbox then announces itself on the root window. On a loaded machine openbox has been
# seen failing to open the display that Xvfb had just announced, so the pair is started
# again, up to three times, before the run fails.
start_display() {
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 "${STRELA_TEST_SCREEN:-1280x1024}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    server=$!
    read -r -t 20 number <&"$display_fd" || return 1
    export DISPLAY=:$number
    openbox --config-file "$here/openbox.xml" >"$work/openbox.log" 2>&1 &
    manager=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$manager" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
stop_display() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    manager=
    server=
}
cleanup() {
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# Qt's runtime folder where no desktop session gives one: this run's, not the
# /tmp/runtime-USER that Qt would make and leave.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
started=
for _ in 1 2 3; do
    if start_display; then
        started=yes
        break
    fi
    stop_display
done
[ -n "$started" ] || { cat "$work/xvfb.log" "$work/openbox.log"; exit 1; }

"$@"
