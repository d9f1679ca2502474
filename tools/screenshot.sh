#!/usr/bin/env bash
# Takes the README's picture of a game in progress from the real window: the
# game runs on a private X server (Xvfb) under openbox, a few right-clicks
# play the bottom cards of the columns, and the screen is saved.
#
#   tools/screenshot.sh [build dir] [out.png]
#
# Needs xvfb, openbox, wmctrl, xdotool and imagemagick; pngquant or optipng, when
# there, make the picture smaller.
set -euo pipefail

build=${1:-build}
out=${2:-docs/screenshot.png}
width=1280
height=800
for tool in Xvfb openbox wmctrl xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$build/quorvel" ] || { echo "screenshot.sh: no game at $build/quorvel (build it first)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/xserver.sh"
start_xvfb "${width}x${height}" || exit 1
pids+=("$xvfb")
start_openbox
pids+=("$wm")
export DISPLAY=$display
"$build/quorvel" >/dev/null 2>&1 &
pids+=($!)
xdotool search --sync --onlyvisible --name '^Quorvel$' >/dev/null
sleep 2

# The columns are the stripes of the screen where cards stand; each one's
# bottom card is the last white pixel of the first long run of white down the
# stripe's middle: the title and menu bars are short, and the jokers stand
# apart, below a gap.
bottom_cards() {
    import -window root "$work/table.png"
    convert "$work/table.png" -colorspace gray -threshold 90% -scale "${width}x1!" -depth 8 txt:- |
        awk -F'[,:() ]+' 'NR > 1 { white = $4 > 40 }
            white && !inside { start = $1; inside = 1 }
            !white && inside { if ($1 - start > 40) print int((start + $1) / 2); inside = 0 }' |
        while read -r x; do
            y=$(convert "$work/table.png" -crop "1x${height}+${x}+0" -colorspace gray -threshold 90% -depth 8 txt:- |
                awk -F'[,:() ]+' 'NR > 1 && $5 > 128 {
                        if (inside && $2 - last < 24) { last = $2; next }
                        if (inside && last - start > 60) { print last; done = 1; exit }
                        start = $2; last = $2; inside = 1 }
                    END { if (!done && inside && last - start > 60) print last }' || true)
            if [ -n "$y" ]; then echo "$x $((y - 12))"; fi
        done
}

# Two rounds of right-clicks on the columns' bottom cards: each plays its
# card where the game would, to a foundation, a column or a free cell.
for _ in 1 2; do
    bottom_cards >"$work/clicks"
    while read -r x y; do
        xdotool mousemove "$x" "$y" click 3
        sleep 0.4
    done <"$work/clicks"
done
xdotool mousemove "$((width - 5))" "$((height - 5))"
sleep 1

import -window root "$work/shot.png"
# A few hundred colours are all the table has: a palette keeps it small.
if command -v pngquant >/dev/null; then
    pngquant --force --speed 1 --output "$work/small.png" 256 -- "$work/shot.png"
    mv "$work/small.png" "$work/shot.png"
fi
if command -v optipng >/dev/null; then
    optipng -quiet -o5 "$work/shot.png" || true
fi
mkdir -p "$(dirname "$out")"
cp "$work/shot.png" "$out"
echo "screenshot.sh: wrote $out ($(stat -c %s "$out") bytes)"
