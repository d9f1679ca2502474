#!/usr/bin/env bash
# Orca itself, at its default settings, speaks a move's sentence and an
# undo's to their end for a player who waits for each: the real game on a
# desktop of its own (tools/orca_session.sh), what Orca says written by the
# speech-dispatcher module instead of sounded. Skipped (exit 77), saying
# why, where Orca, speech-dispatcher or a bus cannot start, or where another
# Orca runs as this user.
#
#   check_orca_hears.sh <quorvel binary>
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$here/../../tools/orca_session.sh" -o "$out" "$1" move
status=$?
if [ "$status" -eq 1 ]; then
    echo "What Orca said, and what the game showed:" >&2
    cat "$out/move.transcript" >&2 2>/dev/null
fi
exit "$status"
