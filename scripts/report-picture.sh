#!/usr/bin/env bash
# Writes docs/report.png: both printed pages of the worked example's report with its title
# block filled in, side by side, as headless chromium prints them to PDF.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}" "${picture_packages[@]}"
cmake --preset run >/dev/null
cmake --build --preset run --target strela-cli
work=build-run/report-picture
rm -rf "$work"
python3 tests/report/print_report.py build-run/cli/strela-cli "$work"
pdftoppm -png -r 80 "$work/worked-example.pdf" "$work/page"
convert "$work"/page-*.png -bordercolor '#a0a0a0' -border 1 -bordercolor white -border 10 \
    +append -strip docs/report.png
echo "docs/report.png written"
