#!/usr/bin/env bash
# Prints every benchmark's figures: start-up, peak memory and idle processor
# time on a private Xvfb of 1920 x 1080, then drag and celebration figures
# offscreen. `make bench` installs what is missing and builds first.
#
#   tools/bench.sh [build dir]        BENCH_RUNS=n sets the launches per program (10)
set -euo pipefail

build=${1:-build}
runs=${BENCH_RUNS:-10}

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
echo "Machine: $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')," \
     "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo) memory, Qt $qt, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine slows the wall-clock figures)"

# The server picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
display=":$(head -n1 "$work/display")"

# One benchmark that fails does not keep the others from printing.
failed=0
env -u QT_QPA_PLATFORM DISPLAY="$display" "$build/launch_benchmark" "$build/quorvel" "$build/minimal_window" "$runs" \
    || { echo "launch_benchmark failed" >&2; failed=1; }
# The offscreen platform says once that it cannot pass size hints on; that is no news.
QT_QPA_PLATFORM=offscreen "$build/drag_benchmark" 2> >(grep -v 'propagateSizeHints' >&2) \
    || { echo "drag_benchmark failed" >&2; failed=1; }
QT_QPA_PLATFORM=offscreen "$build/finale_benchmark" || { echo "finale_benchmark failed" >&2; failed=1; }
exit $failed
