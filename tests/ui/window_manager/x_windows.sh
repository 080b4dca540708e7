# shellcheck shell=bash disable=SC2154 # $strela is the sourcing script's
# What the window-manager tests share: starting and stopping the program, and reading its
# main window's frame, client area and state with xprop and xwininfo. Sourced with $strela
# set to the program.

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Polls the condition (a command) for up to five seconds; started_eventually for up to 30,
# since a sanitizer build starts slowly on a loaded machine.
poll() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
eventually() { poll 50 "$@"; }
started_eventually() { poll 300 "$@"; }

pid=
start() {
    "$strela" "$@" >/dev/null 2>&1 &
    pid=$!
    main=
    started_eventually main_window_found || { fail "no main window with $*"; return 1; }
    # The frame is known once the window manager has taken the window.
    eventually framed "$main" || fail "the window manager did not frame the window"
}
stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
main_window_found() {
    main=$(xdotool search --pid "$pid" --name 'Расчёт механических' 2>/dev/null | head -n 1)
    [ -n "$main" ]
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }

# left right top bottom of the frame; x y width height of the client area on the screen.
frame_of() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
# The frame's place and size: x,y widthxheight.
outer_of() {
    read -r left right top bottom < <(frame_of "$1")
    read -r x y width height < <(client_of "$1")
    echo "$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"
}
state_of() { xprop -id "$1" _NET_WM_STATE; }
outer_is() { [ "$(outer_of "$1")" = "$2" ]; }
# The window manager's state of the window, once it has taken the start-up request.
maximised() {
    local state
    state=$(state_of "$1")
    grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state"
}
minimised() { grep -q _NET_WM_STATE_HIDDEN <<<"$(state_of "$1")"; }
