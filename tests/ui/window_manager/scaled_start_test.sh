#!/usr/bin/env bash
# The program at twice the scale on a screen too small for its designed size (run by
# with_openbox.sh with STRELA_TEST_SCREEN=1600x1000 or 1920x1080): started plainly, or
# maximised and then restored, the whole window with its frame is on the screen, as high as
# the screen, and wider than designed by its vertical scroll bar where the screen has room,
# so that it needs no horizontal one.
# Usage: with_openbox.sh scaled_start_test.sh STRELA
set -uo pipefail
strela=$1

here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_windows.sh"
export QT_SCALE_FACTOR=2
read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print w, h}')

# Within a pixel of the screen's height: the frame's parts are halved and rounded.
# shellcheck disable=SC2317 # called through eventually
on_the_screen() {
    local x y width height
    read -r x y width height < <(outer_of "$1" | tr ',x' '  ')
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] &&
        [ $((y + height)) -le "$screen_height" ] && [ "$height" -ge $((screen_height - 1)) ] &&
        { [ "$screen_width" -lt $((2 * (797 + 40))) ] || [ "$width" -gt $((2 * 797)) ]; }
}

if start; then
    eventually on_the_screen "$main" || fail "plain start: outer $(outer_of "$main")"
    stop
fi
if start -name strela-maximised; then
    eventually maximised "$main" || fail "maximised start undone: $(state_of "$main")"
    xdotool windowactivate --sync "$main" key super+Down
    eventually on_the_screen "$main" ||
        fail "restored after a maximised start: outer $(outer_of "$main") $(state_of "$main")"
    stop
fi

[ "$failures" -eq 0 ] && echo "At twice the scale the whole window is on the ${screen_width}x$screen_height screen."
exit "$((failures > 0))"
