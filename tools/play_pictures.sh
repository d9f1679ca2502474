#!/usr/bin/env bash
# Plays one fixed game in the real window and saves the screen after every
# step, so that two builds can be compared picture by picture: a change that
# should leave play alone (a reshuffle of the code behind the table) must
# leave every picture identical, pixel for pixel.
#
#   tools/play_pictures.sh <build dir> <out dir> [display number]
#   compare -metric AE a/05-run-dropped.png b/05-run-dropped.png null:
#
# The game runs at 1920 x 1080 on a private X server (Xvfb) under openbox, on
# the display given (a free one otherwise). Deal 27 is dealt from the Deal
# number box, then: right-clicks of single cards, a single card and a run
# dragged, a run moved by a right-click, a mark, undo and redo of single and
# run moves, Undo Mark, the keyboard's cursor, a card carried by the keys, a
# joker taken and spent on a run, and the hint's marks. Every step waits for
# the glides to land and for the status line's verdict before its picture.
#
# Needs xvfb, openbox, wmctrl, xdotool and imagemagick.
set -euo pipefail

build=${1:?build dir}
out=${2:?out dir}
number=${3:-}
for tool in Xvfb openbox wmctrl xdotool import; do
    command -v "$tool" >/dev/null || { echo "play_pictures.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$build/quorvel" ] || { echo "play_pictures.sh: no game at $build/quorvel (build it first)" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "$number" ]; then
    Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    display=":$number"
    for _ in $(seq 100); do
        xdpyinfo -display "$display" >/dev/null 2>&1 && break
        sleep 0.1
    done
else
    . "$(dirname "$0")/xserver.sh"
    start_xvfb 1920x1080 || exit 1
fi
pids+=("$xvfb")
export DISPLAY=$display
DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
done
"$build/quorvel" >"$work/game.log" 2>&1 &
pids+=($!)
xdotool search --sync --onlyvisible --name '^Quorvel$' >/dev/null
sleep 2

# The table fills the window's height at this screen size: a zoom of 1.875
# with the table's corner at (219, 39) on the screen. Places are named in the
# table's own pixels and clicked in the middle of a card's top strip.
screen_x() { echo $((219 + $1 * 15 / 8)); }
screen_y() { echo $((39 + $1 * 15 / 8)); }
column_card() { # column row
    echo "$(screen_x $((96 * $1 - 36))) $(screen_y $((101 + 16 * ($2 - 1) + 8)))"
}
free_cell() { echo "$(screen_x $((96 * $1 - 36))) $(screen_y 48)"; }
joker() { echo "$(screen_x $((96 * ($1 + 6) - 36))) $(screen_y 470)"; }

step=0
shot() {
    # The pointer rests on the bare cloth, where it frames nothing.
    xdotool mousemove 120 1000
    sleep 1.5
    step=$((step + 1))
    import -window root "$out/$(printf '%02d' "$step")-$1.png"
}
right_click() { xdotool mousemove $1 $2 click 3; }
drag() { # from x y to x y, in moves the window sees one by one
    xdotool mousemove $1 $2 mousedown 1
    sleep 0.2
    xdotool mousemove $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 ))
    sleep 0.2
    xdotool mousemove $3 $4
    sleep 0.2
    xdotool mouseup 1
}
keys() { xdotool key --delay 150 "$@"; }

keys ctrl+g
sleep 1
xdotool type 27
keys Return
shot deal-27

right_click $(column_card 4 7)         # nine of clubs onto the ten of hearts
shot nine-of-clubs-played
right_click $(column_card 4 6)         # jack of diamonds to a free cell
shot jack-to-free-cell
drag $(column_card 2 6) $(column_card 7 6)   # four of hearts and three of clubs onto the five of spades
shot run-dragged
right_click $(column_card 7 5)         # six of diamonds with three cards onto the seven of clubs
shot run-right-clicked
drag $(column_card 2 5) $(column_card 7 4)   # queen of spades onto the king of hearts
shot queen-dragged
keys ctrl+m
shot marked
right_click $(column_card 2 4)         # ace of spades home
shot ace-home
drag $(free_cell 1) $(column_card 7 5)       # jack of diamonds onto the queen of spades
shot jack-dragged
keys ctrl+z
shot undo-jack
keys ctrl+z
shot undo-ace
keys ctrl+y
shot redo-ace
keys ctrl+y
shot redo-jack
keys ctrl+u
shot undo-mark
keys ctrl+z
shot undo-queen
keys ctrl+z
shot undo-run-right-clicked
keys ctrl+z
shot undo-run-dragged
keys ctrl+y
shot redo-run-dragged
keys 3
shot cursor-column-3
keys Up Up
shot cursor-up
keys 8 space
shot nine-of-clubs-lifted
keys Escape
shot put-back
xdotool mousemove $(joker 1) click 1
shot joker-taken
drag $(column_card 4 4) $(column_card 5 6)   # king of diamonds with the five of hearts onto the ten of clubs
shot joker-spent-on-stack
keys h
shot hint
echo "play_pictures.sh: $step pictures in $out"
