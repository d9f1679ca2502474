# Sourced by the scripts that let a screen reader or a listener read the
# game: a D-Bus session bus of their own and the accessibility bus on it.
#
# start_buses LOGDIR: starts both, exports DBUS_SESSION_BUS_ADDRESS, sets
# bus and a11y to their process ids (for the caller to end) and address to
# the accessibility bus's; on failure says why on stderr, with the log, and
# returns 1. Needs `launcher`, the path of at-spi-bus-launcher.

start_buses() {
    local logs=$1
    local file=$logs/bus.address
    dbus-daemon --session --nofork --print-address=3 3>"$file" 2>"$logs/bus.log" &
    bus=$!
    for _ in $(seq 50); do [ -s "$file" ] && break; sleep 0.1; done
    if [ ! -s "$file" ]; then
        echo "SKIPPED: no D-Bus session bus could start here:" >&2
        cat "$logs/bus.log" >&2
        return 1
    fi
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$file")
    "$launcher" --launch-immediately >"$logs/a11y.log" 2>&1 &
    a11y=$!
    address=
    for _ in $(seq 50); do
        address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null)
        [ -n "$address" ] && break
        sleep 0.1
    done
    if [ -z "$address" ]; then
        echo "SKIPPED: the accessibility bus (at-spi-bus-launcher) could not start here:" >&2
        cat "$logs/a11y.log" >&2
        return 1
    fi
}
