#include "moves/Solver.h"

#include "moves/SolverBoard.h"
#include "moves/SolverEstimate.h"
#include "moves/SolverLine.h"
#include "moves/SolverSearch.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel {

using namespace solver;

SolverResult FindWinningLine(const SolverPosition& position, const SolverLimits& limits,
                             const std::atomic<bool>* cancel)
{
    const Board board = BoardOf(position);
    Board root = board;
    PlayHomeSafely(root, [](const Move&) {});
    Budget budget{limits.maxPositions, std::chrono::steady_clock::now() + limits.maxTime, cancel};

    // With jokers to spend, the ordinary rules still get the whole budget
    // first, as with none: a line that spends a joker is shown only where
    // they found no line in it. Given half, as once, they left 44 of 10,000
    // fresh deals to a joker that those deals did not need.
    const bool jokers = limits.useJokers && board.jokers > 0;
    SolverResult result;
    // The jokers held make no difference to the ordinary rules' search but
    // for its order of ties, which hashes them in: left out, the search finds
    // the same line with jokers in hand as without.
    Board withoutJokers = root;
    withoutJokers.SetJokers(0);
    // The jokers' search starts from the table and from where the ordinary
    // rules' search brought the most cards home.
    std::vector<Seed> seeds{Seed{root, {}}};
    Outcome outcome = Search({Seed{withoutJokers, {}}}, JokerMoves::None, {}, budget, jokers ? &seeds : nullptr);
    // Reached without the jokers in their key; the jokers' search holds them.
    for (Seed& seed : seeds)
        seed.board.SetJokers(root.jokers);
    result.positions = outcome.positions;
    result.ordinary = outcome.verdict;
    if (jokers && (outcome.verdict == SolverVerdict::NoWinningLine || outcome.verdict == SolverVerdict::GaveUp)) {
        // After a proof the jokers' search tries every rule-breaking move,
        // so that its end is a proof too (every position it starts from
        // lies within reach of the table, which is one of them); after the
        // ordinary rules gave up, it tries the likeliest ones only, and its
        // end proves nothing.
        const bool proved = outcome.verdict == SolverVerdict::NoWinningLine;
        // A budget of its own, and after a proof what the ordinary rules
        // left of theirs: the clock alone is shared.
        budget.positions = (limits.jokerPositions > 0 ? limits.jokerPositions : limits.maxPositions / 7)
            + (proved ? std::max(0L, limits.maxPositions - outcome.positions) : 0L);
        auto searchWithJokers = [&](const std::vector<Seed>& from, const Budget& within) {
            return proved ? Search(from, JokerMoves::All, {kJokerKept, true}, within)
                          : Search(from, JokerMoves::OntoBuilds, {kJokerHeld, false}, within);
        };
        // With both jokers in hand, a line that spends one is looked for
        // first, in three quarters of the budget; the rest, and a proof,
        // are the search with both. Searched with both first, the line
        // spent both on 1,324 of 2,000 mid-game tables (deals 1-32,000,
        // seed 2) where one joker wins, and left the player none for later;
        // one joker first leaves 3 such, and fewer tables undecided (1 -> 0),
        // since a line with one joker is found among fewer positions.
        Outcome withJokers;
        if (root.jokers > 1) {
            std::vector<Seed> oneJoker = seeds;
            for (Seed& seed : oneJoker)
                seed.board.SetJokers(1);
            Budget first = budget;
            first.positions = budget.positions / 4 * 3;
            withJokers = searchWithJokers(oneJoker, first);
            if (withJokers.verdict != SolverVerdict::WinningLine && withJokers.verdict != SolverVerdict::Cancelled) {
                Budget rest = budget;
                rest.positions = budget.positions - withJokers.positions;
                const long used = withJokers.positions;
                withJokers = searchWithJokers(seeds, rest);
                withJokers.positions += used;
            }
        } else {
            withJokers = searchWithJokers(seeds, budget);
        }
        if (!proved && withJokers.verdict == SolverVerdict::NoWinningLine)
            withJokers.verdict = SolverVerdict::GaveUp;
        result.positions += withJokers.positions;
        if (withJokers.verdict == SolverVerdict::GaveUp) {
            // Lost by the ordinary rules stays proven without the jokers.
            result.verdict = outcome.verdict;
            return result;
        }
        result.jokersCounted = withJokers.verdict != SolverVerdict::Cancelled;
        outcome = std::move(withJokers);
    }
    result.verdict = outcome.verdict;
    if (outcome.verdict == SolverVerdict::WinningLine) {
        std::vector<Move> line = Replay(board, outcome.moves);
        Tidy(board, line);
        for (const Move& move : line)
            result.line.push_back(ToLineMove(move));
    }
    return result;
}

bool MoreBudgetCouldTell(const SolverPosition& position, const SolverResult& result)
{
    const bool spendsJoker =
        std::any_of(result.line.begin(), result.line.end(), [](const LineMove& m) { return m.spendsJoker; });
    switch (result.verdict) {
    case SolverVerdict::WinningLine:
        return spendsJoker && result.ordinary == SolverVerdict::GaveUp;
    case SolverVerdict::NoWinningLine:
        return position.jokers > 0 && !result.jokersCounted;
    case SolverVerdict::GaveUp:
        return true;
    case SolverVerdict::Cancelled:
        break;
    }
    return false;
}

bool LineWins(const SolverPosition& position, const std::vector<LineMove>& line)
{
    Board board;
    try {
        board = BoardOf(position);
    } catch (const std::invalid_argument&) {
        return false;
    }
    std::vector<Move> moves;
    for (const LineMove& wanted : line) {
        GenerateMoves(board, JokerMoves::All, moves);
        auto legal = std::find_if(moves.begin(), moves.end(),
                                  [&wanted](const Move& move) { return ToLineMove(move) == wanted; });
        if (legal == moves.end())
            return false;
        Apply(board, *legal);
    }
    return board.Won();
}

} // namespace quorvel
