#!/usr/bin/env bash
# Plays the game with Orca as a blind player hears it, and writes down what
# Orca said and when. Everything runs on a desktop of its own: a private
# HOME and runtime folder, Xvfb with openbox, a session bus and the
# accessibility bus on it, and speech-dispatcher speaking through a module
# that writes each text instead of sounding it (orca_speak.sh), taking as
# long as speaking it would. Orca runs at its default settings.
#
#   orca_session.sh [-o FOLDER] [-p SECONDS] [-r ROUNDS] <quorvel binary> [OPTION...] [SCENARIO...]
#
# The scenarios (all but the test's and win when none is named) are
# orca_drive.py's, each on deal 1 in a game started afresh:
#   start         the game started, listened to until Orca is quiet: the
#                 window, the table, the deal and the card under the cursor
#   rounds        ten rounds (-r) of hint and move (H, Enter), a key every -p
#                 seconds, by a player who cuts short a card's name or a
#                 key's echo but lets a sentence of the game's finish once
#                 it has begun; the cursor shown first (Down)
#   rounds-fresh  the same with the cursor never moved
#   help          How to play (F1), Orca's Say All (the keypad's plus, in
#                 Orca's desktop layout) listened to until it ends, then
#                 Escape; fails unless the keyboard lands in the rules, Say
#                 All reads their first lines and Escape closes the window
#   about         About (Alt+H, A), Say All, Escape; fails unless the
#                 credits are spoken on opening and by Say All and Escape
#                 closes the window
#   dealbox       Deal number… (Ctrl+G), "abc", Enter; fails unless the
#                 refusal is spoken to its end
#   read          the table learnt by ear: each column's digit and C, then
#                 T, at the player's pace; fails unless each reading
#                 sentence is spoken to its end
#   menu          back to the table from a menu (Alt+H, Escape) and from a
#                 box (Ctrl+G, Escape): what is said before the card
#   demo          the demo (D) listened to for 20 seconds
#   move          a move and its undo, each listened to until Orca is quiet:
#                 both sentences spoken to their end
#   answers       commands that answer in words, each listened to until
#                 Orca is quiet: an arrow at the edge, Undo Mark with no
#                 mark, Redeal, Mark, hints and moves naming their column,
#                 Undo Mark back over three moves, J three times, S; fails
#                 unless each sentence is spoken to its end
#   win           deal 1 won by ear (orca_player.py): read with the reading
#                 keys, every move decided from what Orca said by the
#                 player's own search, never the game's hint, each move's
#                 sentence checked, then a key after the win; writes
#                 win.notes
# Each checks what it hears and fails the run when it falls short: start,
# the deal and the card said to their end; rounds, every sentence begun
# and finished; menu, the card said right after the key's echo (and the
# window's name, from a box); help, about, dealbox, read, answers and win
# as said above.
# OPTIONs are orca_drive.py's: --say-all SECONDS caps the listening to Say
# All (900), --read-columns N reads the first N columns only (8). One test
# runs move, start, three rounds and menu; another dealbox, help and read
# with --say-all 25 --read-columns 2; a third answers.
# FOLDER (./orca-session when not given) receives speech.log (every text
# Orca began and finished, time-stamped), a transcript and a summary for
# each scenario, summary.txt for all of them, and the logs of every program.
#
# Orca runs once per user: while another process named orca runs as this
# user the script refuses, exit status 77, and touches nothing of it. It
# exits 77 too, saying why, when a part of the desktop cannot start here.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$PWD/orca-session
pace=1.5
rounds=10
while getopts o:p:r: opt; do
    case $opt in
        o) out=$OPTARG ;;
        p) pace=$OPTARG ;;
        r) rounds=$OPTARG ;;
        *) echo "usage: $0 [-o FOLDER] [-p SECONDS] [-r ROUNDS] <quorvel binary> [SCENARIO...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-o FOLDER] [-p SECONDS] [-r ROUNDS] <quorvel binary> [SCENARIO...]" >&2; exit 2; }
game=$(realpath "$1")
shift
skip=77
launcher=/usr/libexec/at-spi-bus-launcher
generic=/usr/lib/speech-dispatcher-modules/sd_generic

missing=()
for tool in Xvfb openbox wmctrl xdotool dbus-daemon dbus-send orca speech-dispatcher gsettings; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
for file in "$launcher" "$generic"; do
    [ -x "$file" ] || missing+=("$file")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -ne 0 ]; then
    echo "SKIPPED: missing here: ${missing[*]} (packages: orca speech-dispatcher at-spi2-core python3-pyatspi dbus xvfb openbox wmctrl xdotool)" >&2
    exit $skip
fi
others=$(pgrep -u "$(id -u)" -x orca | paste -sd ' ')
if [ -n "$others" ]; then
    echo "SKIPPED: Orca is already running as this user (process $others); Orca refuses to start beside it, and this script stops no Orca it did not start" >&2
    exit $skip
fi
[ -x "$game" ] || { echo "FAULT: $game is not a program" >&2; exit 1; }

mkdir -p "$out"
out=$(realpath "$out")
rm -f "$out"/*.log "$out"/*.txt "$out"/*.transcript
work=$(mktemp -d)
. "$here/xserver.sh"
. "$here/a11y_buses.sh"
xvfb= wm= bus= a11y= speechd= orca=
# Orca, asked to stop, says goodbye first and may wait for it for ever:
# each program has a few seconds to go, then is killed.
end() {
    [ -n "$1" ] && kill "$1" 2>/dev/null || return 0
    for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
stop() {
    for p in "$orca" "$speechd" "$a11y" "$wm" "$xvfb" "$bus"; do end "$p"; done
    orca= speechd= a11y= wm= xvfb= bus=
}
trap 'stop; rm -rf "$work"' EXIT

# A home of our own: Orca's settings are its defaults, and nothing the
# player has set up is read or changed.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset SPEECHD_ADDRESS SPEECHD_HOST SPEECHD_PORT

# Without a sound device speech-dispatcher waits for one, and Orca with
# it: a sound device that swallows everything.
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
# The text comes to the module whole: split at its commas and colons, a
# sentence would be written in pieces no real voice makes.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule "capture"
LanguageDefaultModule "en" "capture"
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<EOF
GenericExecuteSynth "$here/orca_speak.sh $out/speech.log \$RATE \'\$DATA\'"
GenericDelimiters ""
GenericMaxChunkLength 100000
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
EOF
: >"$out/speech.log"

start_xvfb 1366x768 || exit 1
start_openbox
export DISPLAY=$display
mv "$work/xvfb.log" "$work/openbox.log" "$out/" 2>/dev/null

start_buses "$out" || exit $skip
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>>"$out/a11y.log"

speech-dispatcher --run-single --timeout 0 --log-dir "$out" >"$out/speechd.out" 2>&1 &
speechd=$!
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break; sleep 0.1; done
if [ ! -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]; then
    echo "SKIPPED: speech-dispatcher could not start here:" >&2
    cat "$out/speechd.out" >&2
    exit $skip
fi

# ORCA_DEBUG=1 keeps Orca's debug file: written in blocks, seconds late, it
# is a record of what went on, never a clock, and it slows Orca down. Orca
# says "Screen reader on" once it listens.
debug=()
[ -n "${ORCA_DEBUG:-}" ] && debug=(--debug --debug-file="$out/orca-debug.log")
orca "${debug[@]}" >"$out/orca.out" 2>&1 &
orca=$!
for _ in $(seq 200); do grep -q 'Screen reader on' "$out/speech.log" && break; sleep 0.1; done
if ! grep -q 'Screen reader on' "$out/speech.log"; then
    if ! kill -0 "$orca" 2>/dev/null; then
        echo "SKIPPED: Orca exited at start:" >&2
    else
        echo "SKIPPED: Orca started but said nothing in 20 s:" >&2
    fi
    cat "$out/orca.out" >&2
    exit $skip
fi

/usr/bin/python3 -u "$here/orca_drive.py" --game "$game" --speech "$out/speech.log" \
    --listener "$here/../tests/shell/atspi_listen.py" --out "$out" --pace "$pace" --rounds "$rounds" "$@"
status=$?
echo "Written to $out: summary.txt, a transcript for each scenario, speech.log"
exit $status
