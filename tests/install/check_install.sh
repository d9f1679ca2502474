#!/usr/bin/env bash
# Installs the game into a scratch folder, as a packager would with DESTDIR,
# and checks what a desktop would find there: the program, the desktop entry,
# the icon at every size, the AppStream metainfo and the manual page, each
# passed through the validator the desktop's own tools use. Every fault is
# reported, not only the first.
#
#   check_install.sh <build dir> <application id> <version> <icon size>...
set -uo pipefail

build=$1
app_id=$2
version=$3
shift 3
sizes=("$@")

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
faults=0
fault() {
    echo "FAULT: $*" >&2
    faults=$((faults + 1))
}

if ! DESTDIR="$root" "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$root.log" 2>&1; then
    cat "$root.log" >&2
    rm -f "$root.log"
    echo "FAULT: cmake --install failed" >&2
    exit 1
fi
rm -f "$root.log"
usr=$root/usr

program=$usr/bin/quorvel
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
scalable=$usr/share/icons/hicolor/scalable/apps/$app_id.svg
manual=$usr/share/man/man6/quorvel.6

[ -x "$program" ] || fault "no program at bin/quorvel"
for file in "$desktop" "$metainfo" "$scalable" "$manual"; do
    [ -s "$file" ] || fault "${file#"$usr"/} is missing or empty"
done

# A PNG states its width and height in its header, right after the signature.
png_size() {
    local bytes
    read -ra bytes < <(od -An -tu1 -v -w24 -N24 "$1")
    [ "${#bytes[@]}" -eq 24 ] || return 1
    [ "${bytes[1]} ${bytes[2]} ${bytes[3]}" = "80 78 71" ] || return 1
    echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))x$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))"
}
for size in "${sizes[@]}"; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$png" ]; then
        fault "no ${size}x${size} icon: the desktop would scale another size to fit"
        continue
    fi
    actual=$(png_size "$png") || { fault "${size}x${size}/apps/$app_id.png is not a PNG"; continue; }
    [ "$actual" = "${size}x${size}" ] || fault "the ${size}x${size} icon is $actual pixels"
done
grep -q '<svg' "$scalable" 2>/dev/null || fault "the scalable icon is not an SVG"

# Nothing else: no build leftovers, no tests or tools in a user's prefix.
expected=("bin/quorvel" "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
          "share/icons/hicolor/scalable/apps/$app_id.svg" "share/man/man6/quorvel.6")
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
while read -r installed; do
    [[ " ${expected[*]} " == *" $installed "* ]] || fault "stray file installed: $installed"
done < <(find "$root" -type f -printf '%P\n' | sed 's|^usr/||')

# The validators pass files with notes (hints, infos) too; any note is a
# fault here, so a file that drifts from the standard is caught early.
if [ -f "$desktop" ]; then
    notes=$(desktop-file-validate "$desktop" 2>&1)
    status=$?
    [ "$status" -eq 0 ] && [ -z "$notes" ] ||
        fault "desktop-file-validate on the desktop entry: ${notes:-exit status $status}"
    [ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] || fault "the desktop entry names another icon than $app_id"
    [ -x "$usr/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")" ] || fault "the desktop entry starts a program that is not installed"
fi
if [ -f "$metainfo" ]; then
    report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)
    status=$?
    if [ "$status" -ne 0 ] || grep -qE '^[EWI]:' <<<"$report"; then
        fault "appstreamcli validate on the metainfo (exit status $status): $report"
    fi
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fault "the metainfo does not launch $app_id.desktop"
    grep -q "<id>$app_id</id>" "$metainfo" || fault "the metainfo's id is not $app_id"
    # The newest release is the version the build gives the program.
    newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | sed 's/.*="\(.*\)"/\1/')
    [ "$newest" = "$version" ] || fault "the metainfo's newest release is ${newest:-missing}, the program is $version"
fi

if [ -f "$manual" ]; then
    grep -q "^\.TH QUORVEL 6 .* \"Quorvel $version\"" "$manual" || fault "the manual page is not for Quorvel $version"
    warnings=$(groff -man -Tutf8 -ww -z "$manual" 2>&1)
    [ -z "$warnings" ] || fault "groff warns on the manual page: $warnings"
    for section in NAME SYNOPSIS DESCRIPTION FILES AUTHOR; do
        grep -q "^\.SH $section\$" "$manual" || fault "the manual page has no $section section"
    done
    # What apropos and whatis index: "quorvel \- what it is".
    grep -A1 '^\.SH NAME$' "$manual" | grep -q '^quorvel \\- .' ||
        fault "the manual page's NAME line is not \"quorvel \\- summary\""
fi

if [ "$faults" -ne 0 ]; then
    echo "$faults fault(s) in the installed tree" >&2
    exit 1
fi
echo "installed tree valid: program, desktop entry, ${#sizes[@]} icon sizes and a scalable one, metainfo, manual page"
