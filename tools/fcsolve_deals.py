#!/usr/bin/env python3
"""fc-solve, the free-cell solver players compare against, on the numbered
deals under this game's rule for empty columns (kings only): the peer of
deal_solver_benchmark's table. One process per deal, its memory capped (deal
3685 grows past 20 GB under most presets) and its time too.

    tools/fcsolve_deals.py FIRST LAST [--every N] [fc-solve options] > deals.tsv
    tools/fcsolve_deals.py --boards FILE [fc-solve options] > deals.tsv
    tools/fcsolve_deals.py --summary deals.tsv

--boards reads the tables deal_solver_benchmark wrote with "boards FILE"
(each a "# DEAL" line, then the table in fc-solve's layout), mid-game ones
among them, instead of laying the numbered deals. FCSOLVE_JOBS processes
run at a time (default: a quarter of the processors, 1 to 4).

Default options: -l amateur-star (its "j" move type ignores the kings rule,
so presets that use it give lines this game refuses). Add -opt for its
optimised line. Each row: deal, verdict (won, lost, gave-up), states
checked, moves in the line, processor milliseconds of the process (process
start included, about 1.5 ms). Moves are counted as the game counts them:
every card or run move is one, each card sent to a foundation included.
"""
import concurrent.futures
import os
import resource
import subprocess
import sys
import tempfile
import threading


def solve(deal, board, options):
    """One fc-solve process on one board: its row of the table."""
    env = dict(os.environ, FREECELL_SOLVER_QUIET="1")
    # Inherited by the fc-solve started; set in the child alone, so that
    # processes running side by side each keep their own cap.
    cap = 4_000_000 * 1024

    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (cap, cap))

    with tempfile.TemporaryFile("w+") as given, tempfile.TemporaryFile("w+") as said:
        given.write(board)
        given.seek(0)
        process = subprocess.Popen(["fc-solve", "--empty-stacks-filled-by", "kings", *options, "-m"],
                                   stdin=given, stdout=said, stderr=subprocess.DEVNULL, text=True, env=env,
                                   preexec_fn=limit)
        # Reaped here rather than by Popen, for the process's own times; a
        # killed one has said no verdict, and counts as gave up.
        timer = threading.Timer(60, process.kill)
        timer.start()
        _, status, usage = os.wait4(process.pid, 0)
        timer.cancel()
        process.returncode = status
        said.seek(0)
        out = said.read()
    ms = (usage.ru_utime + usage.ru_stime) * 1000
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
    return f"{deal}\t{verdict}\t{states}\t{moves}\t{ms:.2f}"


def run(boards, options):
    jobs = int(os.environ.get("FCSOLVE_JOBS", max(1, min(4, (os.cpu_count() or 1) // 4))))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for row in pool.map(lambda b: solve(b[0], b[1], options), boards):
            print(row, flush=True)


def numbered(first, last, every):
    for deal in range(first, last + 1, every):
        yield deal, subprocess.run(["make-microsoft-freecell-board", "-t", str(deal)], capture_output=True,
                                   text=True, check=True).stdout


def read_boards(path):
    deal, lines = None, []
    for line in open(path):
        if line.startswith("# "):
            if deal is not None:
                yield deal, "".join(lines)
            deal, lines = line[2:].strip(), []
        elif line.strip():
            lines.append(line)
    if deal is not None:
        yield deal, "".join(lines)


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
    elif len(sys.argv) >= 3 and sys.argv[1] == "--boards":
        run(list(read_boards(sys.argv[2])), sys.argv[3:] or ["-l", "amateur-star"])
    elif len(sys.argv) >= 3:
        options = sys.argv[3:]
        every = 1
        if options[:1] == ["--every"] and len(options) >= 2:
            every, options = max(1, int(options[1])), options[2:]
        run(list(numbered(int(sys.argv[1]), int(sys.argv[2]), every)), options or ["-l", "amateur-star"])
    else:
        sys.exit(__doc__)
