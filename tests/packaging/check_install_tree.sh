#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks that every file lands where a
# desktop looks for it, that the files agree with each other, and that the installed
# command-line tool runs from there.
# Usage: check_install_tree.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build_dir=$1 version=$2 app_id=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Exactly these files, nothing more: a stray library or test program would end up in the package.
icon_sizes=(16 24 32 48 64 128 256)
expected=(
    bin/strela
    bin/strela-cli
    "share/applications/$app_id.desktop"
    share/doc/strela/copyright
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/man/man1/strela-cli.1.gz
    share/man/man1/strela.1.gz
    "share/metainfo/$app_id.metainfo.xml"
    "share/mime/packages/$app_id.xml"
)
for size in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
    fail "the installed files differ from the list above (< missing, > unexpected)"

for program in strela strela-cli; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

for size in "${icon_sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || continue
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
        fail "$png is not a ${size}x${size} PNG: $(file -b "$png")"
done

# The menu entry names an installed program and an installed icon and opens the installed
# file type; the metainfo names the menu entry and carries a release of this version.
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [ -f "$desktop" ]; then
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$prefix/bin/$exec_program" ] || fail "Exec=$exec_program is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon" = "$app_id" ] || fail "Icon=$icon is not the installed icon's name $app_id"
    # One main category of the desktop menu, or some menus list the program twice.
    main_categories=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n' |
        grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
    [ "$main_categories" -eq 1 ] || fail "the menu entry has $main_categories main categories"
    # It opens the files of the type that the package installs.
    mime=$prefix/share/mime/packages/$app_id.xml
    mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
    grep -qx "MimeType=$mime_type;" "$desktop" || fail "the menu entry does not open $mime_type"
    grep -qx "Exec=$exec_program %f" "$desktop" ||
        fail "the menu entry does not pass the file: $(grep ^Exec= "$desktop")"
fi
if [ -f "$metainfo" ]; then
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the metainfo has no release entry for version $version"
    grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
        fail "the metainfo names no project licence GPL-3.0-or-later"
fi

# The licence in Debian's machine-readable copyright format.
copyright=$prefix/share/doc/strela/copyright
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in the machine-readable format"
    grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file names no GPL-3+"
fi

for page in strela strela-cli; do
    gz=$prefix/share/man/man1/$page.1.gz
    [ -f "$gz" ] || continue
    zcat "$gz" | grep -qi "^\.TH \"\?$page\"\? \"\?1\"\? .*$version" ||
        fail "$gz is not a section-1 page of $page $version"
done

"$prefix/bin/strela-cli" --version | grep -qF "$version" ||
    fail "the installed strela-cli --version does not print $version"

[ "$failures" -eq 0 ] && echo "The install tree in $prefix is complete."
exit "$((failures > 0))"
