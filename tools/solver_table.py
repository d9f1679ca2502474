#!/usr/bin/env python3
"""The hint's search beside fc-solve, as one table: reads the rows
deal_solver_benchmark prints with "list" and, when given, the rows of
tools/fcsolve_deals.py for the same tables.

    tools/solver_table.py [--title WORDS] OURS.tsv [FCSOLVE.tsv]

One row for each count of jokers in hand searched, then fc-solve's, which
knows no jokers. Decided: won or proven lost. Times are the search's thread
time for the game (line shortening included) and the process's user and
system time for fc-solve (its start included). Moves in a line count every
card or run move, each card sent home included. Where the hint's budget
left the answer open, the verdict searches again with its larger budget:
its column counts what is still undecided after that. "Needless" counts the
lines that spend a joker where the ordinary rules win: the hint's answer's,
and the verdict's after its search. Below the table, the answers with both
jokers in hand that spend both where the search with one joker won.
"""
import sys

from fcsolve_deals import percentile

HANDS = (("none", "no joker"), ("one", "one joker in hand"), ("both", "both jokers in hand"))


def row(name, verdicts, ms, lines, after="-", needless="-"):
    won = verdicts.count("won")
    lost = verdicts.count("lost")
    undecided = len(verdicts) - won - lost
    line = f"{percentile(lines, 0.5)}" if lines else "-"
    return (f"| {name} | {len(verdicts):,} | {won + lost:,} ({won:,} won, {lost:,} lost) | {undecided:,} | {after} |"
            f" {percentile(ms, 0.5):.1f} ms | {percentile(ms, 0.95):.1f} ms | {max(ms, default=0):.0f} ms"
            f" | {line} | {needless} |")


def ours(rows, what):
    rows = [r for r in rows if r[0] == what]
    return ([r[2] for r in rows], [float(r[4]) for r in rows],
            [int(r[5]) for r in rows if r[2] == "won"], [r[1] for r in rows if r[2] not in ("won", "lost")])


def fcsolve(path):
    rows = [line.rstrip("\n").split("\t") for line in open(path) if line.strip()]
    return ([r[1] for r in rows], [float(r[4]) for r in rows],
            [int(r[3]) for r in rows if r[1] == "won"], [r[0] for r in rows if r[1] == "gave-up"])


def main():
    args = sys.argv[1:]
    title = "the game's"
    if args[:1] == ["--title"] and len(args) >= 2:
        title, args = args[1], args[2:]
    if len(args) not in (1, 2):
        sys.exit(__doc__)
    rows = [line.rstrip("\n").split("\t") for line in open(args[0]) if line.strip()]
    print("| search | tables | decided within the hint's answer | undecided | ... after the verdict's search"
          " | median | p95 | worst | median line | needless jokers: answer, verdict |")
    print("| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |")
    undecided = []
    for what, words in HANDS:
        verdicts, ms, lines, gave = ours(rows, what)
        if not verdicts:
            continue
        decided_later = {r[1] for r in rows if r[0] == "later-" + what and r[2] in ("won", "lost")}
        still = [deal for deal in gave if deal not in decided_later]
        needless = [r for r in rows if r[0] == "needless" and r[2] == what]
        counts = "-" if what == "none" else (f"{sum(r[4] == 'answer' for r in needless)}, "
                                             f"{sum(r[4] == 'verdict' for r in needless)}")
        print(row(f"{title}, {words}", verdicts, ms, lines, f"{len(still):,}", counts))
        undecided.append((f"{title}, {words}", gave))
        undecided.append((f"{title}, {words}, after the verdict's search", still))
        verdict_needless = [r[1] for r in needless if r[4] == "verdict"]
        if verdict_needless:
            undecided.append((f"{title}, {words}: the verdict spends a joker where the ordinary rules win",
                              verdict_needless))
    won_with_one = {r[1] for r in rows if r[0] == "one" and r[2] == "won"}
    both_spent = [r[1] for r in rows if r[0] == "both" and r[2] == "won" and r[6] == "2" and r[1] in won_with_one]
    if any(r[0] == "both" for r in rows) and won_with_one:
        undecided.append((f"{title}, both jokers in hand: {len(both_spent)} answers spend both where one joker wins",
                          both_spent or ["none"]))
    if len(args) == 2:
        verdicts, ms, lines, gave = fcsolve(args[1])
        print(row("fc-solve -l amateur-star, no joker", verdicts, ms, lines, "-", "-"))
        undecided.append(("fc-solve", gave))
    for name, deals in undecided:
        if deals:
            shown = " ".join(deals[:20]) + (" ..." if len(deals) > 20 else "")
            print(f"undecided, {name}: {shown}" if ":" not in name else f"{name}: {shown}")


if __name__ == "__main__":
    main()
