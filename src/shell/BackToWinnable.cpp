/*
 * Finds how few moves must be taken back to reach a position that can still be won, and words the
 * answer for the player. One search, which knows positions only through a judging callback, probes
 * outward in doubling steps, halves the gap, then repeats with larger budgets where answers stayed
 * unclear. The other overload builds that callback from the journal and the solver, and keeps one
 * deadline and one running count across the probes. It all rests on winnability running one way: a
 * lost position makes the later ones lost, a winnable one makes the earlier ones winnable.
 */
#include "shell/BackToWinnable.h"

#include <algorithm>

namespace quorvel {

// With 10 moves the first round asks 1, 2, 4, 8 and 10 back, stopping at the first winnable one.
// Say 8 is and 4 is not: halving asks 6, then 5 or 7, until the two ends are neighbours.
NewestWinnable FindNewestWinnable(int moves, int rounds,
                                  const std::function<std::optional<Judged>(int movesBack, int round)>& judge)
{
    NewestWinnable outcome;
    if (moves <= 0)
        return outcome;
    // Every position provenLost moves back or fewer is lost (the present
    // one is); found is the newest position found winnable, 0 for none.
    int provenLost = 0;
    int found = 0;
    bool cancelled = false;
    // Whether the position can be won, as far as this round's probe tells.
    const auto winnable = [&](int back, int round) {
        // No value means cancelled, which stops every loop below. Unknown moves neither bound, so
        // a later round may ask about the same position again.
        const std::optional<Judged> judged = judge(back, round);
        ++outcome.probes;
        if (!judged)
            cancelled = true;
        else if (*judged == Judged::Lost)
            provenLost = std::max(provenLost, back);
        else if (*judged == Judged::Winnable)
            found = back;
        return judged == Judged::Winnable;
    };
    // The newest winnable position lies in (low, found]: halved until one
    // is left.
    const auto halve = [&](int low, int round) {
        // A winnable middle lowers found inside the call. An Unknown one raises only this local
        // low, never provenLost, so a guess made in one round is not taken as proof in the next.
        while (!cancelled && found - low > 1) {
            const int middle = low + (found - low) / 2;
            if (!winnable(middle, round))
                low = middle;
        }
    };

    // Outward from the present: 1, 2, 4 ... moves back, the last probe the
    // oldest position the journal holds.
    int newestNotWinnable = 0;
    for (int back = 1; !cancelled; back = std::min(moves, 2 * back)) {
        if (winnable(back, 0) || cancelled)
            break;
        newestNotWinnable = back;
        // From here on min would hold back at moves, and the loop would ask about the oldest
        // position again and again.
        if (back == moves)
            break;
    }
    if (found != 0)
        halve(newestNotWinnable, 0);
    // Each later round, with a larger budget, looks again where the rounds
    // before could not tell: between the oldest position proven lost and
    // the newest found winnable, or, where none was, from the oldest.
    const auto uncertain = [&] { return found == 0 ? provenLost < moves : provenLost + 1 < found; };
    for (int round = 1; round < rounds && !cancelled && uncertain(); ++round) {
        // Halving needs a winnable upper end, so the oldest position is asked first. Proven lost,
        // it settles all the newer ones and ends the rounds; still unknown, it waits for the next
        // budget.
        if (found == 0 && !winnable(moves, round))
            continue;
        halve(provenLost, round);
    }

    if (cancelled)
        outcome.found = NewestWinnable::Found::Cancelled;
    else if (found != 0)
        outcome.found = NewestWinnable::Found::Position;
    else
        outcome.found = provenLost == moves ? NewestWinnable::Found::NoneWinnable : NewestWinnable::Found::NoneKnown;
    if (outcome.found == NewestWinnable::Found::Position) {
        outcome.movesBack = found;
        // With found at 8 and provenLost at 5, the positions 6 and 7 back were never settled.
        outcome.newerUnknown = provenLost + 1 < found;
    }
    return outcome;
}

namespace {

// Each round's probes may search this many times the positions of the
// round before.
constexpr int kRoundGrowth = 4;

} // namespace

SolverLimits WinnableLimits::ProbeLimits()
{
    SolverLimits limits;
    limits.maxPositions = 50000;
    limits.maxTime = std::chrono::milliseconds(300);
    return limits;
}

Judged JudgedBy(const SolverPosition& position, const SolverResult& result)
{
    switch (result.verdict) {
    case SolverVerdict::WinningLine:
        return Judged::Winnable;
    case SolverVerdict::NoWinningLine:
        // A finished search without a line proves a loss only when jokers were counted or none is
        // held; otherwise a joker might still win.
        return result.jokersCounted || position.jokers == 0 ? Judged::Lost : Judged::Unknown;
    case SolverVerdict::GaveUp:
    case SolverVerdict::Cancelled:
        break;
    }
    return Judged::Unknown;
}

NewestWinnable FindNewestWinnable(const JournalPositions& positions, const WinnableLimits& limits,
                                  const std::atomic<bool>* cancel, const KnownAlong& known)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limits.total;
    long searched = 0;
    NewestWinnable outcome =
        FindNewestWinnable(positions.Moves(), limits.rounds, [&](int back, int round) -> std::optional<Judged> {
            if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
                return std::nullopt;
            // Checked before the clock, so judgements already in hand still count once the time is
            // up.
            if (static_cast<std::size_t>(back) < known.size() && known[static_cast<std::size_t>(back)])
                return *known[static_cast<std::size_t>(back)];
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // Running out of time is Unknown rather than a cancel, so a winnable position found
            // earlier is still reported.
            if (left.count() <= 0)
                return Judged::Unknown;
            SolverLimits probe = limits.probe;
            // Round 2 multiplies by 16: 50000 positions and 300 ms would become 800000 and 4800
            // ms, the time then cut to what is left.
            for (int r = 0; r < round; ++r) {
                probe.maxPositions *= kRoundGrowth;
                probe.jokerPositions *= kRoundGrowth;
                probe.maxTime *= kRoundGrowth;
            }
            probe.maxTime = std::min(probe.maxTime, left);
            const SolverPosition position = positions.Back(back);
            const SolverResult result = FindWinningLine(position, probe, cancel);
            searched += result.positions;
            if (result.verdict == SolverVerdict::Cancelled)
                return std::nullopt;
            return JudgedBy(position, result);
        });
    outcome.positions = searched;
    return outcome;
}

namespace {

std::string Moves(int count) { return std::to_string(count) + (count == 1 ? " move" : " moves"); }

} // namespace

// A cancelled search gives an empty text.
std::string BackToWinnableText(const NewestWinnable& outcome)
{
    switch (outcome.found) {
    case NewestWinnable::Found::Position:
        return "Took back " + Moves(outcome.movesBack) + ": the deal can be won from here"
            + (outcome.newerUnknown ? " (a later position was too hard to judge in time)" : "");
    case NewestWinnable::Found::NoMoves:
        return "Nothing taken back: the journal holds no move to take back";
    case NewestWinnable::Found::NoneWinnable:
        return "Nothing taken back: no position the journal holds can be won";
    case NewestWinnable::Found::NoneKnown:
        return "Nothing taken back: no position the journal holds was found winnable in time";
    case NewestWinnable::Found::Cancelled:
        break;
    }
    return "";
}

std::string LookingBackText() { return "Looking back for a position that can be won…"; }

std::string NothingToTakeBackText(const Hint& hint)
{
    switch (hint.Prospect()) {
    case Hint::Outlook::Won:
        return "Nothing taken back: the deal is won";
    case Hint::Outlook::Winnable:
        return "Nothing taken back: the deal can still be won from here";
    case Hint::Outlook::Lost:
    case Hint::Outlook::Unknown:
        break;
    }
    return "Nothing taken back: the deal is not known to be lost";
}

} // namespace quorvel
