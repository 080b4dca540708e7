#!/usr/bin/env bash
# Installs what the program needs that is missing, builds the program alone in build-run/
# (the run preset), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}"
cmake --preset run >/dev/null
cmake --build --preset run --target strela
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "strela is built (build-run/ui/strela), but there is no display to show its window on:"
    echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from a desktop session, or"
    echo "log in with ssh -X to show it on yours."
    exit 1
fi
exec build-run/ui/strela "$@"
