#!/usr/bin/env bash
# Orca itself, at its default settings, heard as a blind player hears it:
# a move's sentence and an undo's spoken to their end; at start-up the deal
# and the card under the cursor; three rounds of hint and move at a key
# every 1.5 s, every sentence begun and finished; and the card said at once
# on the way back from a menu and a box. Given scenarios (and orca_drive.py's
# options), those instead. The real game on a desktop of its
# own (tools/orca_session.sh), what Orca says written by the
# speech-dispatcher module instead of sounded. Skipped (exit 77), saying
# why, where Orca, speech-dispatcher or a bus cannot start, or where another
# Orca runs as this user.
#
#   check_orca_hears.sh <quorvel binary> [OPTION... SCENARIO...]
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

game=$1
shift
if [ $# -eq 0 ]; then
    set -- -r 3 "$game" move start rounds menu
else
    set -- "$game" "$@"
fi
"$here/../../tools/orca_session.sh" -o "$out" "$@"
status=$?
if [ "$status" -eq 1 ]; then
    for transcript in "$out"/*.transcript; do
        echo "What Orca said, and what the game showed ($(basename "$transcript" .transcript)):" >&2
        cat "$transcript" >&2
    done
fi
exit "$status"
