#!/usr/bin/env bash
# Runs the restored-window test on a real X server with a real window
# manager: Xvfb with openbox, at the screen sizes players have. Frames,
# placement and un-maximising are the window manager's, so the offscreen
# platform the other tests use cannot show them; the test itself skips there.
#
#   check_restore.sh <quorvel_tests binary>
set -uo pipefail

tests=$1
sizes=(1920x1080 1366x768)

for tool in Xvfb openbox wmctrl; do
    command -v "$tool" >/dev/null || { echo "FAULT: $tool is missing (tools/setup-deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
. "$(dirname "$0")/../../tools/xserver.sh"
xvfb=
wm=
stop() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    wm=
    xvfb=
}
trap 'stop; rm -rf "$work"' EXIT

faults=0
for size in "${sizes[@]}"; do
    start_xvfb "$size" || exit 1
    start_openbox
    export DISPLAY=$display

    QT_QPA_PLATFORM=xcb "$tests" --gtest_filter='RestoredWindow.*' >"$work/test.log" 2>&1
    status=$?
    if [ "$status" -ne 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$work/test.log" || grep -q '^\[  SKIPPED \]' "$work/test.log"; then
        echo "FAULT: the restored window at $size (exit status $status):" >&2
        cat "$work/test.log" >&2
        faults=$((faults + 1))
    fi
    stop
done

[ "$faults" -eq 0 ] || exit 1
echo "restored window on screen, smaller than it, the table fitted: ${sizes[*]}"
