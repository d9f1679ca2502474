#pragma once

// Back to winnable: from a table the verdict calls lost, the newest position
// of the journal from which the deal can still be won, and the words that
// tell the player what was taken back.
//
// A position that can be won was reached only from positions that can, so
// the positions the journal can return to are winnable up to some number
// of moves back and lost nearer the present: a few searches along the
// journal find the boundary. The nearest moves first, the distance doubled
// each time until a probe finds a line, then halving the gap between the
// newest probe that found one and the oldest that did not.
//
// A probe's search can give up, neither winning nor proving the position
// lost within its budget. Such a position is not known to be winnable, so
// the search looks older; the position it settles on is then surely
// winnable, but a newer one may be too, and the outcome says so.
//
// Plain C++. Threads: FindNewestWinnable works on its arguments alone and
// reads the cancel flag, so it may run on any thread.

#include "history/JournalPositions.h"
#include "moves/Solver.h"
#include "shell/Hint.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// What one probe found of the position some moves back.
enum class Judged { Winnable, Lost, Unknown };

struct NewestWinnable {
    enum class Found {
        Position,     // movesBack moves back the deal can be won
        NoMoves,      // the journal holds no move to take back
        NoneWinnable, // every position the journal holds is lost
        NoneKnown,    // none was found winnable, and not all were proven lost
        Cancelled,    // the caller's cancel flag was raised
    };
    Found found = Found::NoMoves;
    int movesBack = 0;
    // Some position newer than the one found was not judged: it may be
    // winnable too.
    bool newerUnknown = false;
    int probes = 0;
    // Positions the probes' searches looked at, all together.
    long positions = 0;
};

// The boundary along a journal of `moves` moves whose present position is
// lost, each position k moves back (1..moves) judged by judge(k, round).
// Round 0 judges each position at most once; where it leaves positions
// newer than the one found (or all of them) unknown, each further round,
// up to `rounds` in all, looks again among those alone, and judge may give
// it a larger budget. No answer from judge (nullopt) cancels the look.
NewestWinnable FindNewestWinnable(int moves, int rounds,
                                  const std::function<std::optional<Judged>(int movesBack, int round)>& judge);

// The budget of the whole look back: each probe's search, and the clock for
// all of them together, which ends the look where a busy machine would keep
// the player waiting.
struct WinnableLimits {
    // Round 0's; each later round's probes may search four times as many
    // positions as the round's before.
    SolverLimits probe = ProbeLimits();
    int rounds = 3;
    std::chrono::milliseconds total{900};

    static SolverLimits ProbeLimits();
};

// The search's verdict on one position, as the command trusts it: winnable
// with a line found, lost only when proven lost with the jokers held
// counted; anything else is unknown.
Judged JudgedBy(const SolverPosition& position, const SolverResult& result);

// What is known already of the positions along a journal, by moves back
// (index 0, the present, unused): a searched verdict, or nothing.
using KnownAlong = std::vector<std::optional<Judged>>;

// The positions along the journal, each probe a search with the limits'
// budget, cut short where the clock for all of them runs out (the probes
// left are unknown). A position `known` judges already is not searched
// again. Cancelled once the flag is raised.
NewestWinnable FindNewestWinnable(const JournalPositions& positions, const WinnableLimits& limits = {},
                                  const std::atomic<bool>* cancel = nullptr, const KnownAlong& known = {});

// What the player reads and hears after the command: how many moves were
// taken back, or why none were.
std::string BackToWinnableText(const NewestWinnable& outcome);
// While the probes run.
std::string LookingBackText();
// The command on a table not known to be lost takes nothing back: won,
// winnable, or not known either way.
std::string NothingToTakeBackText(const Hint& hint);

} // namespace quorvel
