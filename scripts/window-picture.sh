#!/usr/bin/env bash
# Writes docs/main-window.png: the main window after a run of the worked example, as a user
# in the Russian locale sees it (decimal commas) under a window manager (openbox) on a
# display of its own (Xvfb); and docs/main-window-error-box.png: the same window behind the
# error box of a text that does not convert. With a second argument FILE, the tool tip of a clipped field
# (Edit20) is shown and the whole screen goes to FILE as well.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}" "${picture_packages[@]}"
cmake --preset run >/dev/null
cmake --build --preset run --target strela

# The Russian locale, made here if the system has not generated it.
locales=build-run/window-picture/locales
mkdir -p "$locales"
[ -d "$locales/ru_RU.UTF-8" ] || localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8"
export LOCPATH=$PWD/$locales
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

# shellcheck disable=SC2016 # the script is the display's shell's, which expands it
tests/ui/window_manager/with_openbox.sh bash -c '
    set -euo pipefail
    build-run/ui/strela 2>/dev/null &
    pid=$!
    trap "kill $pid" EXIT
    main=
    for _ in $(seq 50); do
        main=$(xdotool search --pid "$pid" --onlyvisible --name "Расчёт механических" | head -n 1) || true
        [ -n "$main" ] && break
        sleep 0.1
    done
    sleep 1
    # The worked example, with the comma, one field after the other.
    xdotool windowactivate --sync "$main"
    for text in 0,00012 200 500 0,01 0,0152 4,9 120000000 82500000000 0,0000192; do
        xdotool type --delay 20 "$text"
        xdotool key Tab
    done
    # Past Edit10 and Edit11 to "Выполнить".
    xdotool key Tab Tab space
    sleep 1
    read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed "s/.*= //; s/,//g")
    eval "$(xwininfo -id "$main" | awk "/Absolute upper-left X/ {print \"x=\" \$NF}
        /Absolute upper-left Y/ {print \"y=\" \$NF} /^ *Width/ {print \"w=\" \$NF}
        /^ *Height/ {print \"h=\" \$NF}")"
    # The window with its frame, and whatever stands over it.
    shoot() {
        import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
            +repage -strip "$1"
    }
    shoot docs/main-window.png
    # Back to Edit9, whose text a letter at its end makes no number.
    xdotool key shift+Tab shift+Tab shift+Tab End x
    sleep 1
    shoot docs/main-window-error-box.png
    xdotool key Return BackSpace
    sleep 0.5
    if [ -n "${1:-}" ]; then
        # Over the loads column'"'"'s last field (below the menu bar), whose text is longer
        # than the field.
        xdotool mousemove "$((x + 696 + 20))" "$((y + 184 + 30))"
        sleep 0.3
        xdotool mousemove "$((x + 696 + 30))" "$((y + 184 + 28))"
        sleep 2
        import -window root -strip "$1"
    fi
' window-picture "${1:-}"
echo "docs/main-window.png and docs/main-window-error-box.png written"
