#pragma once

// The search itself: best first by queues and depth first by dives, in turn,
// over one store of positions. Only FindWinningLine uses it.

#include "moves/Solver.h"
#include "moves/SolverBoard.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <vector>

namespace quorvel::solver {

struct Budget {
    long positions;
    std::chrono::steady_clock::time_point deadline;
    const std::atomic<bool>* cancel;
};

struct Outcome {
    SolverVerdict verdict = SolverVerdict::GaveUp;
    std::vector<Move> moves; // from the root, without the safe plays home
    long positions = 0;
};

// A position a search starts from, and the moves that reached it from the
// table the hint was asked on (the safe plays home left out, as in a line).
struct Seed {
    Board board;
    std::vector<Move> moves;
};

// What a joker still held counts for in the rankings: in all of them, or in
// every other one only (the others count it as nothing), so that some of
// the queues and dives spend the jokers freely and the others keep them.
struct JokerWorth {
    int held = 0;
    bool everyOther = false;
};

// How many of the positions that brought the most cards home the ordinary
// rules' search hands on to the jokers' search. Started from the table
// alone, the jokers' search was the ordinary search again, with its jokers
// for a move that pays at once; started beside the positions the ordinary
// search reached furthest as well, it spends a joker where the ordinary
// moves ran out. With both jokers, deals 1-64,000: 4 give-ups from the
// table alone, none with 16 seeds (1 in deals 1-192,000); 4 seeds left 3.
inline constexpr std::size_t kSeeds = 16;

// From every root at once. Every position is kept once and expanded once, so
// when none is left unexpanded every position reachable from the roots has
// been looked at. Once a win is found, the line to it is shortened through
// the positions kept. A search that finds no line hands the positions that
// brought the most cards home to furthest, when asked.
Outcome Search(const std::vector<Seed>& roots, JokerMoves withJokers, JokerWorth worth, const Budget& budget,
               std::vector<Seed>* furthest = nullptr);

} // namespace quorvel::solver
