#!/bin/sh
# speech-dispatcher's voice for orca_session.sh: writes the text it is given
# instead of sounding it, and takes as long as a voice at Orca's default
# rate would (a quarter second, then about 14 characters a second).
# speech-dispatcher stops a text cut short by the next key by killing this
# script's process group in its sleep, so a text cut has no "end" line; a
# watcher outside the group writes when it was cut (when the script died,
# not when speech-dispatcher got round to burying it).
#
#   orca_speak.sh LOG RATE TEXT
# writes to LOG:  start<TAB>seconds since 1970<TAB>RATE<TAB>TEXT
#                 end<TAB>seconds since 1970<TAB>RATE<TAB>TEXT    (spoken to its end)
#                 cut<TAB>seconds since 1970<TAB>RATE<TAB>TEXT    (stopped before it)
log=$1 rate=$2
text=$(printf %s "$3" | tr '\n\t' '  ')
printf 'start\t%s\t%s\t%s\n' "$(date +%s.%N)" "$rate" "$text" >>"$log"
done=$log.$$.spoken
setsid sh -c 'while read -r _ _ state _ <"/proc/$1/stat" && [ "$state" != Z ]; do sleep 0.02; done
              [ -s "$2" ] || printf "cut\t%s\t%s\t%s\n" "$(date +%s.%N)" "$3" "$4" >>"$5"
              rm -f "$2"' watcher "$$" "$done" "$rate" "$text" "$log" </dev/null >/dev/null 2>&1 &
length=$(printf %s "$text" | LC_ALL=C.UTF-8 wc -m)
sleep "$(awk -v n="$length" 'BEGIN { printf "%.3f", 0.25 + n / 14 }')"
printf 'end\t%s\t%s\t%s\n' "$(date +%s.%N)" "$rate" "$text" >>"$log"
echo spoken >"$done"
