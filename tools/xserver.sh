# Sourced, not run: a private X server for the scripts that need the real
# window (bench.sh, screenshot.sh, tests/shell/check_restore.sh). The caller
# has set $work to a scratch folder of its own.

# Starts Xvfb with a screen of the given size (WIDTHxHEIGHT). The server
# picks a free display itself and writes its number to fd 3 once it listens,
# so nothing polls a display that may belong to someone else. On a machine
# shared with others who keep to ranges of displays, QUORVEL_DISPLAYS=FIRST-LAST
# (say 140-159) has it take the first of those that is free instead. Sets
# $xvfb to its process and $display to ":N"; fails, saying why, if it never
# listens.
start_xvfb() {
    local n first last
    if [ -n "${QUORVEL_DISPLAYS:-}" ]; then
        first=${QUORVEL_DISPLAYS%-*} last=${QUORVEL_DISPLAYS#*-}
        for n in $(seq "$first" "$last"); do
            [ -e "/tmp/.X$n-lock" ] && continue
            _xvfb_on ":$n" "$1" && return 0
        done
        echo "Xvfb did not start at $1 on any display from :$first to :$last" >&2
        return 1
    fi
    _xvfb_on "" "$1" && return 0
    echo "Xvfb did not start at $1:" >&2
    cat "$work/xvfb.log" >&2
    return 1
}

# One try, on the given display or (given "") on one the server picks; a
# server that finds its display taken exits at once.
_xvfb_on() {
    rm -f "$work/display"
    Xvfb $1 -displayfd 3 -screen 0 "$2x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
        xvfb=
        return 1
    fi
    display=":$(head -n1 "$work/display")"
}

# Starts openbox on $display and waits until it manages the screen: frames,
# placement, focus and un-maximising are a window manager's. Sets $wm.
start_openbox() {
    DISPLAY="$display" openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        DISPLAY="$display" wmctrl -m >/dev/null 2>&1 && break
        sleep 0.1
    done
}
