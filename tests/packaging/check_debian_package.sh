#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder and checks its name,
# its control fields, where its files go and that the inputs file's type is found.
# Usage: check_debian_package.sh BUILD_DIR NAME VERSION
set -euo pipefail
build_dir=$1 name=$2 version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

arch=$(dpkg --print-architecture)
deb=$out/${name}_${version}_$arch.deb
[ -f "$deb" ] || {
    echo "FAIL: no $deb; cpack made: $(ls "$out")"
    exit 1
}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# The Depends come from the libraries the programs link, with their Debian versions.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
    grep -qF "$library (>= " <<<"$depends" || fail "Depends lacks $library: $depends"
done
for run_time_need in libqt6svg6 fonts-liberation qt6-translations-l10n; do
    grep -qE "(^|, )$run_time_need(,|$)" <<<"$depends" || fail "Depends lacks $run_time_need"
done

# Everything under /usr with root as owner; no build-machine paths, directories 0755.
contents=$(dpkg-deb --contents "$deb")
grep -vE '^[d-][rwx-]{9} root/root .* \./(usr(/.*)?)?$' <<<"$contents" &&
    fail "entries outside /usr or not owned by root (above)"
grep -E '^d' <<<"$contents" | grep -v '^drwxr-xr-x ' && fail "directories not 0755 (above)"
for path in usr/bin/strela usr/bin/strela-cli usr/share/doc/strela/copyright; do
    grep -qE " \./$path$" <<<"$contents" || fail "the package lacks /$path"
done

# Unpacked, the package's file type is found by the desktop's own lookup (xdg-mime through
# gio, as on GNOME, Xfce or MATE) once the MIME database there has been built, as Debian's
# trigger builds it on installing.
root=$out/root
dpkg -x "$deb" "$root"
update-mime-database "$root/usr/share/mime"
printf "strela-inputs 1\nmark=.\n" >"$out/вариант 7.strela"
filetype=$(XDG_DATA_DIRS=$root/usr/share XDG_DATA_HOME=$out/no-home XDG_CURRENT_DESKTOP=GNOME \
    xdg-mime query filetype "$out/вариант 7.strela")
[ "$filetype" = application/x-strela ] || fail "xdg-mime query filetype gives '$filetype'"

[ "$failures" -eq 0 ] && echo "$deb is sound."
exit "$((failures > 0))"
