#!/usr/bin/env bash
# Plays the real game as a blind player does and reads what a screen reader
# hears through the accessibility bus (AT-SPI): on Xvfb with openbox, a
# private D-Bus session and its accessibility bus, real key presses from
# xdotool, and atspi_listen.py hearing the focus and the sentences. Skipped,
# saying why, when the accessibility bus cannot start.
#
#   check_screen_reader.sh <quorvel binary>
set -uo pipefail

game=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
skip=77

for tool in Xvfb openbox wmctrl xdotool dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || { echo "FAULT: $tool is missing (tools/setup-deps.sh installs it)" >&2; exit 1; }
done
[ -x "$launcher" ] || { echo "FAULT: $launcher is missing: at-spi2-core (tools/setup-deps.sh installs it)" >&2; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
    || { echo "FAULT: python3-pyatspi is missing (tools/setup-deps.sh installs it)" >&2; exit 1; }

work=$(mktemp -d)
. "$here/../../tools/xserver.sh"
. "$here/../../tools/a11y_buses.sh"
xvfb= wm= bus= a11y= listener= quorvel=
stop() {
    for p in "$quorvel" "$listener" "$a11y" "$wm" "$xvfb" "$bus"; do
        [ -n "$p" ] && kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
    done
    quorvel= listener= a11y= wm= xvfb= bus=
}
trap 'stop; rm -rf "$work"' EXIT

start_xvfb 1366x768 || exit 1
start_openbox
export DISPLAY=$display

# A session bus of our own, and the accessibility bus on it, its socket in
# a runtime folder of our own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_buses "$work" || exit $skip

/usr/bin/python3 -u "$here/atspi_listen.py" "$work/stamped" >"$work/heard" 2>"$work/listen.log" &
listener=$!
for _ in $(seq 100); do grep -q '^listening' "$work/heard" && break; sleep 0.1; done
if ! grep -q '^listening' "$work/heard"; then
    echo "SKIPPED: nothing could listen on the accessibility bus:" >&2
    cat "$work/listen.log" >&2
    exit $skip
fi

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.log" 2>&1 &
quorvel=$!
window=$(xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n1)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
sleep 0.5

faults=0
seen=0
# Waits for a line the listener heard after the last key, a fixed text or,
# with ~, one starting with it.
expect() {
    local want=$1 line
    for _ in $(seq 100); do
        while IFS= read -r line; do
            seen=$((seen + 1))
            if [ "$line" = "$want" ] || { [ "${want:0:1}" = "~" ] && [[ "$line" == "${want:1}"* ]]; }; then
                echo "heard: $line"
                return 0
            fi
        done < <(tail -n +"$((seen + 1))" "$work/heard")
        sleep 0.1
    done
    echo "FAULT: never heard '$want'" >&2
    faults=$((faults + 1))
    return 1
}
key() { xdotool key --clearmodifiers "$@"; }
# The very next line the listener hears must be this one.
expect_next() {
    local line
    for _ in $(seq 100); do
        line=$(tail -n +"$((seen + 1))" "$work/heard" | head -n1)
        [ -n "$line" ] && break
        sleep 0.1
    done
    if [ "$line" = "$1" ]; then
        seen=$((seen + 1))
        echo "heard next: $line"
        return 0
    fi
    echo "FAULT: heard '$line' where the next was to be '$1'" >&2
    faults=$((faults + 1))
    return 1
}

# Every object of a window a player reaches has a name, none an empty one
# or a bare ellipsis: the menu bar's items, the buttons, the text boxes.
# Each further pattern must name at least one object.
audit() {
    local what=$1 want unnamed
    shift
    sleep 1
    /usr/bin/python3 "$here/atspi_listen.py" tree >"$work/tree" 2>>"$work/listen.log"
    unnamed=$(grep -E '^(menu item|menu|push button|text|entry|list item|page tab|alert|dialog)\|(…|\.\.\.)?$' "$work/tree")
    if [ -n "$unnamed" ]; then
        echo "FAULT: $what has objects with no name:" >&2
        echo "$unnamed" >&2
        faults=$((faults + 1))
    fi
    for want in "$@"; do
        if ! grep -qE "$want" "$work/tree"; then
            echo "FAULT: $what has no object like '$want':" >&2
            cat "$work/tree" >&2
            faults=$((faults + 1))
        fi
    done
    echo "read: $what, $(wc -l <"$work/tree") objects, all named"
}

audit "the main window" '^menu item\|Exit$' '^menu item\|Deal number' '^(menu item|menu)\|Help$' '^(list|filler)\|Table'
# Undo with nothing to undo: the box says so.
key ctrl+z
audit "a message box" '^label\|.+' '^push button\|OK$'
key Return
xdotool windowactivate --sync "$window" >/dev/null 2>&1

# Deal 1, the deal every free-cell game numbers alike, chosen by keys.
key ctrl+g
audit "the deal-number box" '^text\|Deal number$' '^push button\|Deal$' '^push button\|Cancel$'
# A number refused: the keyboard stays in the field, and the refusal is
# shown as a notification in its own words.
xdotool type --delay 50 abc
xdotool key Return
expect 'said: "abc" is not a deal number. Deals are numbered from 1 to 1,000,000.'
xdotool key ctrl+a
xdotool type --delay 50 1
xdotool key Return
xdotool windowactivate --sync "$window" >/dev/null 2>&1
expect "said: Deal 1"

key F1
# A frame with the rules' text in it, no frame inside it, and no Close
# button hidden behind the text.
audit "the help window" '^frame\|Quorvel Help$' '^text\|How to play$'
if grep -qE '^push button\|Close$|^frame\|Frame1$|^frame\|$' "$work/tree"; then
    echo "FAULT: the help window shows a frame inside it, or Close behind the rules:" >&2
    cat "$work/tree" >&2
    faults=$((faults + 1))
fi
wmctrl -c "Quorvel Help"
xdotool windowactivate --sync "$window" >/dev/null 2>&1
sleep 0.5

# A reader that lags, handling each event a third of a second late, still
# finds every object an event named, though the next events have already
# replaced it: the cursor between two cards and back, moves and undos.
/usr/bin/python3 -u "$here/atspi_listen.py" lag 0.3 >"$work/lagged" 2>>"$work/listen.log" &
lagger=$!
for _ in $(seq 100); do grep -q '^listening' "$work/lagged" && break; sleep 0.1; done
for _ in 1 2 3 4 5 6; do key Down Up; done
for _ in 1 2 3; do key 4 Return ctrl+z; done
before=-1
for _ in $(seq 200); do
    now=$(grep -c '^read: \|^vanished: ' "$work/lagged")
    [ "$now" -eq "$before" ] && break
    before=$now
    sleep 1
done
kill "$lagger" 2>/dev/null; wait "$lagger" 2>/dev/null
reads=$(grep -c '^read: ' "$work/lagged") vanished=$(grep -c '^vanished: ' "$work/lagged")
if [ "$vanished" -ne 0 ] || [ "$reads" -lt 20 ]; then
    echo "FAULT: a reader a third of a second behind found $vanished of $((reads + vanished)) objects gone:" >&2
    grep '^vanished: ' "$work/lagged" | sort | uniq -c >&2
    faults=$((faults + 1))
else
    echo "read: a reader a third of a second behind found all $reads objects the events named"
fi
key 1

# A walk of the cursor.
key Down;  expect "focus: Six of spades, column 1, top card"
key Tab;   expect "focus: Free cell 1, empty"
key Down;  expect "focus: Six of spades, column 1, top card"
key Right; expect "focus: Nine of clubs, column 2, top card"
key Up;    expect "focus: Eight of spades, column 2, under 1 card"
key Tab;   expect "focus: Free cell 2, empty"
key 3;     expect "focus: Two of hearts, column 3, top card"

# A few moves, a refusal and an undo; a place read before is read anew.
# The sentence comes before the cursor's new card: a reader queues what it
# is told, and the next key would cut a sentence queued behind the name.
key Return; expect "said: Two of hearts to free cell 1"
expect_next "focus: Eight of diamonds, column 3, top card"
key 1 Tab;  expect "focus: Free cell 1, two of hearts"
# Back from a menu the place under the cursor has the focus at once, not
# the table, which the reader has met.
key alt+h; sleep 0.5; key Escape; sleep 0.3; key Escape
expect "focus: Free cell 1, two of hearts"
if tail -n +"$((seen - 1))" "$work/heard" | head -n1 | grep -q '^focus: Table'; then
    echo "FAULT: back from the Help menu, the table itself was given the focus again" >&2
    faults=$((faults + 1))
fi
key 3
key Return; expect "said: Eight of diamonds to the nine of clubs in column 2"
key ctrl+z; expect "said: Undone: eight of diamonds back to the four of spades in column 3"
key 1 space; expect "said: Six of spades picked up"
key 2;       expect "said: Six of spades cannot go on column 2"

# The reading keys: the column under the cursor, the top row, the status
# line; and an arrow at the table's edge says so.
key c; expect "~said: Column 2: "
key t; expect "said: Free cells: two of hearts, empty, empty, empty. Foundations: clubs empty, diamonds empty, spades empty, hearts empty"
key s; expect "~said: Deal 1, 1 move, 0 of 5 marks"
key 8 Right; expect "said: Nothing further right"

# The hint, then the demo, which waits for a listener to hear each move
# before it makes the next: the second sentence comes no sooner than the
# first takes to say (a quarter second, then 14 characters a second).
key h;      expect "~said: Hint: "
shown() { grep -c '^said: ' "$work/heard"; }
before=$(shown)
key d
for _ in $(seq 150); do [ "$(shown)" -ge $((before + 2)) ] && break; sleep 0.1; done
key Escape
paced=$(tail -n +"$((seen + 1))" "$work/stamped" | grep -m2 $'\tsaid: ' \
    | awk -F'\t' 'NR == 1 { t = $1; n = length($2) - 6 } NR == 2 { printf "%.2f %.2f\n", $1 - t, 0.25 + n / 14 }')
if [ -z "$paced" ] || awk -v p="$paced" 'BEGIN { split(p, a, " "); exit !(a[1] < a[2]) }'; then
    echo "FAULT: the demo made its second move before its first was said (gap, time to say: ${paced:-none})" >&2
    faults=$((faults + 1))
else
    echo "heard: the demo's moves ${paced% *} s apart, each said in ${paced#* } s"
fi
# Hint and Enter, as fast as the screen reader hears them, to the win.
for _ in $(seq 150); do
    grep -q '^said: .*Won$' "$work/heard" && break
    key h; expect "~said: Hint: " >/dev/null || break
    key Return; expect "~said: " >/dev/null || break
done
grep -q '^said: .*Won$' "$work/heard" && echo "heard: $(grep '^said: .*Won$' "$work/heard" | head -n1)" \
    || { echo "FAULT: the win was never said" >&2; faults=$((faults + 1)); }

if [ "$faults" -ne 0 ]; then
    echo "What the screen reader heard:" >&2
    cat "$work/heard" >&2
    exit 1
fi
echo "the screen reader heard the cursor's places, the moves, the hint and the win"
