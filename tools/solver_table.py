#!/usr/bin/env python3
"""The hint's search beside fc-solve, as one table: reads the rows
deal_solver_benchmark prints with "list" and, when given, the rows of
tools/fcsolve_deals.py for the same deals.

    tools/solver_table.py OURS.tsv [FCSOLVE.tsv]

Times are the search's thread time for the game (line shortening included)
and the process's user and system time for fc-solve (its start included).
Moves in a line count every card or run move, each card sent home included.
"""
import sys

from fcsolve_deals import percentile


def row(name, verdicts, ms, lines):
    won = verdicts.count("won")
    lost = verdicts.count("lost")
    gave = len(verdicts) - won - lost
    line = f"{percentile(lines, 0.5)}" if lines else "-"
    return (f"| {name} | {len(verdicts):,} | {won:,} | {lost:,} | {gave:,} | {percentile(ms, 0.5):.1f} ms"
            f" | {percentile(ms, 0.95):.1f} ms | {max(ms, default=0):.0f} ms | {line} |")


def ours(path, what):
    rows = [line.rstrip("\n").split("\t") for line in open(path)]
    rows = [r for r in rows if r[0] == what]
    return ([r[2] for r in rows], [float(r[4]) for r in rows],
            [int(r[5]) for r in rows if r[2] == "won"], [r[1] for r in rows if r[2] not in ("won", "lost")])


def fcsolve(path):
    rows = [line.rstrip("\n").split("\t") for line in open(path) if line.strip()]
    return ([r[1] for r in rows], [float(r[4]) for r in rows],
            [int(r[3]) for r in rows if r[1] == "won"], [r[0] for r in rows if r[1] == "gave-up"])


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    print("| search | deals | won | proven lost | gave up | median | p95 | worst | median line |")
    print("| --- | --- | --- | --- | --- | --- | --- | --- | --- |")
    gave_up = []
    for name, what in (("the game's, no joker", "none"), ("the game's, both jokers", "both")):
        verdicts, ms, lines, gave = ours(sys.argv[1], what)
        if verdicts:
            print(row(name, verdicts, ms, lines))
            gave_up.append((name, gave))
    if len(sys.argv) == 3:
        verdicts, ms, lines, gave = fcsolve(sys.argv[2])
        print(row("fc-solve -l amateur-star", verdicts, ms, lines))
        gave_up.append(("fc-solve", gave))
    for name, gave in gave_up:
        if gave:
            shown = " ".join(gave[:20]) + (" ..." if len(gave) > 20 else "")
            print(f"gave up, {name}: {shown}")


if __name__ == "__main__":
    main()
