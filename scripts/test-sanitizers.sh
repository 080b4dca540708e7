#!/usr/bin/env bash
# The clang-soft-sanitizers preset's tree build-sanitizers/: builds everything with clang 14,
# the software extended type, AddressSanitizer and UndefinedBehaviorSanitizer at -O1, and the
# fuzz targets; runs every test but the packaging's and the printed report (any report of a
# sanitizer ends its program with a failure), compares strela-cli's reports with those of the
# x87 build, then runs each fuzz target over its seeds and for a short run.
#   scripts/test-sanitizers.sh [SECONDS]   seconds of fuzzing per target, 5 by default
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-helpers.sh
seconds=${1:-5}
cmake --preset clang-soft-sanitizers >/dev/null
phase sanitizers-build cmake --build --preset clang-soft-sanitizers
phase sanitizers-tests ctest --preset clang-soft-sanitizers

# The reports of varied calculations byte for byte against those of the x87 build, whose
# reports are printed and checked in its own tests (report.printed); this preset leaves that
# test out, as the same markup prints the same. Any report of a sanitizer is a difference.
compare_reports() {
    native_strela_cli
    python3 tests/cross/varied_batch.py "$report_count" >build-sanitizers/varied_batch.tsv
    reports build-sanitizers/varied_batch.tsv build/cli/strela-cli >build-sanitizers/x87.html
    reports build-sanitizers/varied_batch.tsv build-sanitizers/cli/strela-cli \
        >build-sanitizers/soft.html
    if ! cmp build-sanitizers/x87.html build-sanitizers/soft.html; then
        echo "sanitizers: strela-cli's reports differ from the x87 build's (build-sanitizers/*.html)"
        return 1
    fi
    echo "sanitizers: $report_count reports byte-identical to the x87 build's"
}
phase sanitizers-reports compare_reports
phase fuzz scripts/fuzz.sh --preset clang-soft-sanitizers "$seconds"
