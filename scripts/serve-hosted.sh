#!/usr/bin/env bash
# Serves the hosted build (scripts/build-web.sh makes it) on this machine alone:
#   scripts/serve-hosted.sh [PORT]    then open http://127.0.0.1:PORT/ (8000 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 -m http.server --bind 127.0.0.1 "${1:-8000}" --directory build-web/hosted
