#!/usr/bin/env bash
# Prints every benchmark's figures: start-up, peak memory, idle processor time
# and a drag with the real pointer on a private Xvfb of 1920 x 1080, the same
# again on one of 3840 x 2160 at a device pixel ratio of 2, then drag figures
# offscreen at both ratios, the celebration's, and the hint's search beside
# fc-solve. `make bench` installs what is missing and builds first.
#
#   tools/bench.sh [build dir]        BENCH_RUNS=n sets the launches per program (10)
set -euo pipefail

build=${1:-build}
runs=${BENCH_RUNS:-10}

work=$(mktemp -d)
xvfb=
wm=
stop_xvfb() {
    if [ -n "$wm" ]; then
        kill "$wm" 2>/dev/null || true
        wait "$wm" 2>/dev/null || true
        wm=
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
}
cleanup() {
    [ -z "$xvfb" ] || stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
echo "Machine: $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')," \
     "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo) memory, Qt $qt, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine slows the wall-clock figures)"

. "$(dirname "$0")/xserver.sh"

# One benchmark that fails does not keep the others from printing.
failed=0

# The figures that need a real X server, on a screen of the given size, with
# every Qt program drawing at the given device pixel ratio as it would on a
# desktop of that density, and a window manager: it is what maximises the
# game's window to the screen, as on a player's desktop.
on_x_server() {
    local size=$1 scale=$2
    local scaling=(-u QT_SCALE_FACTOR)
    if [ "$scale" != 1 ]; then
        scaling=(QT_SCALE_FACTOR="$scale")
    fi
    start_xvfb "$size" || exit 1
    start_openbox
    env -u QT_QPA_PLATFORM "${scaling[@]}" DISPLAY="$display" \
        "$build/launch_benchmark" "$build/quorvel" "$build/minimal_window" "$runs" \
        || { echo "launch_benchmark failed at $size" >&2; failed=1; }
    env -u QT_QPA_PLATFORM "${scaling[@]}" DISPLAY="$display" "$build/xdrag_benchmark" "$build/quorvel" \
        "$build/minimal_window" "$xvfb" \
        || { echo "xdrag_benchmark failed at $size" >&2; failed=1; }
    stop_xvfb
}

on_x_server 1920x1080 1
on_x_server 3840x2160 2
# The offscreen platform says once that it cannot pass size hints on; that is no news.
for scale in 1 2; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$build/drag_benchmark" 2> >(grep -v 'propagateSizeHints' >&2) \
        || { echo "drag_benchmark failed at device pixel ratio $scale" >&2; failed=1; }
done
QT_QPA_PLATFORM=offscreen "$build/finale_benchmark" || { echo "finale_benchmark failed" >&2; failed=1; }
QT_QPA_PLATFORM=offscreen "$build/hint_benchmark" || { echo "hint_benchmark failed" >&2; failed=1; }
# Undo to winnable on lost games a seeded player reached.
QT_QPA_PLATFORM=offscreen "$build/winnable_benchmark" || { echo "winnable_benchmark failed" >&2; failed=1; }

# The hint's search beside fc-solve, from fresh tables and from mid-game
# tables a seeded player reached, with 0, 1 and 2 jokers in hand. By default
# the held-out sample, deals and seeds the search was never tuned on: 2,000
# fresh deals and 500 mid-game tables drawn from deals 192,001-1,000,000
# (BENCH_FULL=1: 10,000 and 2,000, most of the time fc-solve's).
# BENCH_SAMPLE=tuning takes the sample the search is tuned on instead: every
# 16th of deals 1-32,000, and 500 mid-game tables from that range.
deals() {
    local kind=$1; shift
    local ours=$work/ours-$kind.tsv boards=$work/boards-$kind.txt
    "$build/deal_solver_benchmark" "$@" list boards "$boards" > "$ours" \
        || { echo "deal_solver_benchmark failed" >&2; failed=1; }
    if command -v fc-solve >/dev/null; then
        "$(dirname "$0")/fcsolve_deals.py" --boards "$boards" > "$work/fcsolve-$kind.tsv" \
            || { echo "fcsolve_deals.py failed" >&2; failed=1; }
        "$(dirname "$0")/solver_table.py" --title "$kind" "$ours" "$work/fcsolve-$kind.tsv"
    else
        echo "(fc-solve is not installed: the game's rows alone)"
        "$(dirname "$0")/solver_table.py" --title "$kind" "$ours"
    fi
}
if [ "${BENCH_SAMPLE:-held-out}" = tuning ]; then
    echo
    echo "The hint's search, the tuning sample: deals 1-32,000, every 16th; 500 mid-game tables (seeds 1, 1)"
    deals fresh 1 32000 every 16
    deals mid-game 1 32000 pick 500 1 midgame 1
else
    fresh=2000 middle=500
    if [ "${BENCH_FULL:-0}" = 1 ]; then fresh=10000 middle=2000; fi
    echo
    echo "The hint's search, held out: $fresh fresh deals and $middle mid-game tables of deals 192,001-1,000,000" \
         "(seeds 20270117; 20270118, 20270119)"
    deals fresh 192001 1000000 pick "$fresh" 20270117
    deals mid-game 192001 1000000 pick "$middle" 20270118 midgame 20270119
fi
echo
echo "Load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $failed
