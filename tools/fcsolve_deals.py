#!/usr/bin/env python3
"""fc-solve, the free-cell solver players compare against, on the numbered
deals under this game's rule for empty columns (kings only): the peer of
deal_solver_benchmark's table. One process per deal, its memory capped (deal
3685 grows past 20 GB under most presets) and its time too.

    tools/fcsolve_deals.py FIRST LAST [--every N] [fc-solve options] > deals.tsv
    tools/fcsolve_deals.py --summary deals.tsv

Default options: -l amateur-star (its "j" move type ignores the kings rule,
so presets that use it give lines this game refuses). Add -opt for its
optimised line. Each row: deal, verdict (won, lost, gave-up), states
checked, moves in the line, processor milliseconds of the process (process
start included, about 1.5 ms). Moves are counted as the game counts them:
every card or run move is one, each card sent to a foundation included.
"""
import os
import resource
import subprocess
import sys


def run(first, last, every, options):
    # Inherited by every fc-solve started; this script needs far less.
    resource.setrlimit(resource.RLIMIT_AS, (4_000_000 * 1024, 4_000_000 * 1024))
    env = dict(os.environ, FREECELL_SOLVER_QUIET="1")
    for deal in range(first, last + 1, every):
        board = subprocess.run(["make-microsoft-freecell-board", "-t", str(deal)], capture_output=True,
                               text=True, check=True).stdout
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        try:
            out = subprocess.run(["fc-solve", "--empty-stacks-filled-by", "kings", *options, "-m"], input=board,
                                 capture_output=True, text=True, timeout=60, env=env).stdout
        except subprocess.TimeoutExpired:
            out = ""
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        ms = (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000
        states = 0
        for line in out.splitlines():
            if line.startswith("Total number of states checked is "):
                states = int(line.split()[-1].rstrip("."))
        moves = sum(1 for line in out.splitlines() if line.startswith("Move"))
        if "This game is solveable" in out:
            verdict = "won"
        elif "I could not solve" in out:
            verdict = "lost"
        else:
            verdict = "gave-up"
        print(f"{deal}\t{verdict}\t{states}\t{moves}\t{ms:.2f}", flush=True)


def percentile(values, share):
    values = sorted(values)
    return values[int(share * (len(values) - 1) + 0.5)] if values else 0


def summary(path):
    rows = [line.split("\t") for line in open(path) if line.strip()]
    won = [r for r in rows if r[1] == "won"]
    lost = [r[0] for r in rows if r[1] == "lost"]
    gave = [r[0] for r in rows if r[1] == "gave-up"]
    ms = [float(r[4]) for r in rows]
    states = [int(r[2]) for r in rows]
    worst = max(rows, key=lambda r: float(r[4]))
    print(f"deals {len(rows)}  won {len(won)}  lost {len(lost)} ({' '.join(lost)})  "
          f"gave up {len(gave)} ({' '.join(gave[:20])})")
    print(f"time median {percentile(ms, 0.5):.1f} ms  p95 {percentile(ms, 0.95):.1f} ms  "
          f"worst {float(worst[4]):.0f} ms (deal {worst[0]})")
    print(f"states median {percentile(states, 0.5)}  p95 {percentile(states, 0.95)}  most {max(states)}")
    if won:
        print(f"moves in the line, median {percentile([int(r[3]) for r in won], 0.5)}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--summary":
        summary(sys.argv[2])
    elif len(sys.argv) >= 3:
        options = sys.argv[3:]
        every = 1
        if options[:1] == ["--every"] and len(options) >= 2:
            every, options = max(1, int(options[1])), options[2:]
        run(int(sys.argv[1]), int(sys.argv[2]), every, options or ["-l", "amateur-star"])
    else:
        sys.exit(__doc__)
