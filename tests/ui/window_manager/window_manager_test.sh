#!/usr/bin/env bash
# The program under a window manager (run by with_openbox.sh): the outer size fit of a plain
# start, and the start-up requests it must not undo (a geometry on the command line, the
# window manager's rules to maximise or minimise); the two dialogs as transient dialogs of
# the main window with a close box only; the question before unsaved work goes.
# Usage: with_openbox.sh window_manager_test.sh STRELA
set -uo pipefail
strela=$1

here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_windows.sh"

# A plain start: the designed outer size at the designed place.
if start; then
    eventually outer_is "$main" "160,8 797x714" || fail "plain start: outer $(outer_of "$main")"
    stop
fi

# The command line's geometry: the client area as asked, the frame's corner where asked.
# shellcheck disable=SC2317 # called through eventually
geometry_kept() {
    local width height outer
    read -r _ _ width height < <(client_of "$main")
    outer=$(outer_of "$main")
    [ "${width}x$height" = 500x300 ] && [ "${outer%% *}" = 10,20 ]
}
if start -geometry 500x300+10+20; then
    eventually geometry_kept ||
        fail "-geometry: client $(client_of "$main"), frame at $(outer_of "$main")"
    stop
fi

# The window manager's rules to start it maximised or minimised stay in force; restored, the
# window has its designed outer size at its designed place.
if start -name strela-maximised; then
    eventually maximised "$main" ||
        fail "maximised start undone: $(state_of "$main"), outer $(outer_of "$main")"
    xdotool windowactivate --sync "$main" key super+Down
    eventually outer_is "$main" "160,8 797x714" ||
        fail "restored after a maximised start: outer $(outer_of "$main") $(state_of "$main")"
    stop
fi
if start -name strela-minimised; then
    eventually minimised "$main" || fail "minimised start undone: $(state_of "$main")"
    xdotool windowactivate "$main"
    eventually outer_is "$main" "160,8 797x714" ||
        fail "restored after a minimised start: outer $(outer_of "$main") $(state_of "$main")"
    stop
fi

# Both dialogs: transient for the main window, and asking for a close box only (openbox
# keeps a minimise button on every dialog whatever it asks; minimising it then takes the
# main window with it, and the two come back together).
dialog=
# Called through eventually, each of these three.
# shellcheck disable=SC2317
dialog_found() {
    dialog=
    for window in $(xdotool search --pid "$pid" --onlyvisible --name . 2>/dev/null); do
        [ "$(xprop -id "$window" WM_NAME)" = 'WM_NAME(STRING) = "strela"' ] && dialog=$window
    done
    [ -n "$dialog" ]
}
# shellcheck disable=SC2317
hidden() { grep -q _NET_WM_STATE_HIDDEN <<<"$(state_of "$1")"; }
# shellcheck disable=SC2317
shown() { ! hidden "$1"; }
check_dialog() {
    local what=$1
    started_eventually dialog_found || { fail "$what: no dialog"; return; }
    xprop -id "$dialog" WM_TRANSIENT_FOR | grep -qi "window id # $(printf '0x%x' "$main")\$" ||
        fail "$what: $(xprop -id "$dialog" WM_TRANSIENT_FOR), main window $(printf '0x%x' "$main")"
    # Motif hints: flags, functions, decorations; minimise and maximise are 8 and 16 among
    # the functions, 32 and 64 among the decorations.
    read -r _ functions decorations _ < <(xprop -id "$dialog" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
    { [ $((functions & 24)) -eq 0 ] && [ $((decorations & 96)) -eq 0 ]; } ||
        fail "$what asks for more than a close box: $(xprop -id "$dialog" _MOTIF_WM_HINTS)"
    actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
    grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "$what cannot be closed: $actions"
    grep -q _NET_WM_ACTION_MAXIMIZE <<<"$actions" && fail "$what can be maximised: $actions"
    xdotool windowminimize "$dialog"
    eventually hidden "$main" || fail "$what minimised alone, the main window stayed: $(state_of "$main")"
    xdotool windowactivate "$main"
    eventually shown "$dialog" || fail "$what did not come back with the main window"
    eventually shown "$main"
}
if start; then
    actions=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)
    { grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" && grep -q _NET_WM_ACTION_MAXIMIZE_HORZ <<<"$actions"; } ||
        fail "the main window lost its minimise or maximise button: $actions"
    xdotool windowactivate --sync "$main" type --delay 50 x
    check_dialog "the error box"
    xdotool windowactivate --sync "$dialog" key Return
    eventually bash -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "the error box did not close"
    # The button comes after Edit11; A holds 0, so the run shows the validity message.
    # shellcheck disable=SC2046 # eleven words, one Tab each
    xdotool windowactivate --sync "$main" key --delay 30 Escape $(printf 'Tab %.0s' $(seq 11)) space
    check_dialog "the message dialog"
    xdotool windowactivate --sync "$dialog" key Escape
    stop
fi

# Started with an inputs file, the window names it; with a change, Alt+F4 asks first: Escape
# (Отмена) keeps the window, Enter (Сохранить) saves and ends the program with code 0.
inputs=$(mktemp -d)/inputs.strela
printf 'strela-inputs 1\nmark=.\nL=200\n' >"$inputs"
if start "$inputs"; then
    eventually bash -c "xprop -id $main WM_NAME | grep -q '\"inputs.strela — '" ||
        fail "the file is not in the caption: $(xprop -id "$main" WM_NAME)"
    xdotool windowactivate --sync "$main" type --delay 50 1
    xdotool key alt+F4
    started_eventually dialog_found || fail "Alt+F4 asked nothing"
    xdotool windowactivate --sync "$dialog" key Escape
    eventually bash -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "the question stayed"
    kill -0 "$pid" || fail "Отмена ended the program"
    xdotool windowactivate --sync "$main" key alt+F4
    started_eventually dialog_found || fail "the second Alt+F4 asked nothing"
    xdotool windowactivate --sync "$dialog" key Return
    eventually bash -c "! kill -0 $pid 2>/dev/null" || fail "Сохранить did not end the program"
    wait "$pid"
    code=$?
    [ "$code" -eq 0 ] || fail "Сохранить ended the program with code $code"
    grep -qx 'A=1' "$inputs" || fail "Сохранить did not save: $(cat "$inputs")"
fi
rm -rf "$(dirname "$inputs")"

[ "$failures" -eq 0 ] && echo "Under openbox every start-up request holds, both dialogs belong to the main window and Alt+F4 asks before unsaved work goes."
exit "$((failures > 0))"
