#pragma once

// How the search ranks the positions waiting to be expanded: what it reads
// of a position, and the rankings of its queues and dives. Only the search
// uses it. A newcomer who wants another move order changes this file and
// SolverEstimate.cpp, nothing else.

#include "moves/SolverBoard.h"

#include <cstdint>
#include <iterator>

namespace quorvel::solver {

// What the estimates read of a position, in one pass over its columns; each
// count is under 256 (cards above the next cards home: 4 * 51 at most), and
// a position keeps its own. The jokers held are read from its key.
struct Scan {
    std::uint8_t out = kDeckSize; // cards not yet home
    std::uint8_t buried = 0;      // cards above a lower card of their own column
    std::uint8_t onNext = 0;      // cards above the next card a foundation wants
    std::uint8_t cellsUsed = 0;
    std::uint8_t emptyColumns = 0;
    std::uint8_t underRuns = 0;   // cards under the run at the top of their column
};

Scan ScanOf(const Board& b);

// One way of ranking the positions waiting to be expanded: lower is nearer a
// win. Each card still out counts; so does a card that must move before a
// lower one of its column can go home, a card on the next card a foundation
// wants, a card under the run at the top of its column, and most of all a
// free cell in use, which is what a player runs short of first; an empty
// column counts for. The moves made so far count when perMove is not 0,
// which keeps lines short and the search wide.
//
// Ties decide more than they seem to: most positions waiting share an
// estimate with thousands of others, and searches alike but for the order of
// ties fail on mostly different deals.
enum class Ties : std::uint8_t { FirstFound, NewestFirst, Scattered };
struct Ranking {
    int out, buried, onNext, cell, emptyColumn, underRuns, perMove;
    Ties ties;
    int scatter = 0; // which bits of the position's hash order the ties when Scattered
};

// The queues' rankings: one estimate, free cells weighed most, the moves
// made counting a third of a card out (alone, on deals 301-600 at 100,000
// positions, that took the searches that gave up from 12 to 3), ties taken
// oldest first; and the same with the moves made counting half a card out,
// ties newest first, so that the two part ways sooner. Counted a third in
// both, fresh deals 1-32,000 and 2,000 mid-game tables (seed 2) left 56 and
// 6, 16 and 1 with 0, 1 and 2 jokers undecided; half in the second, 50 and
// 5, 9 and 2; half in the first instead, 42 and 6, 9 and 6; in both, worse
// than a third in both.
inline constexpr Ranking kRankings[] = {
    {6, 4, 2, 10, 4, 0, 2, Ties::FirstFound},
    {6, 4, 2, 10, 4, 0, 3, Ties::NewestFirst},
};
inline constexpr int kQueues = static_cast<int>(std::size(kRankings));

// The dives' rankings, one each; the moves made never count in a dive. A
// dive goes depth first: it expands the best child not yet expanded of the
// last position it expanded, by its own ranking, and backs up a level when
// there is none; with nothing left to back up to, it starts again from the
// best position waiting in the first queue. Where the queues spread wide
// over thousands of positions of one estimate, a dive follows one line to
// its end, and dives that rank alike but not the same end on different
// lines: on the deals whose search gave up with the queues alone, one dive
// beside them saved about half, four saved four in five, eight a little
// more. The second takes the children as they are generated, home first.
inline constexpr Ranking kDiveRankings[] = {
    {6, 4, 2, 5, 4, 3, 0, Ties::FirstFound},  {0, 0, 0, 0, 0, 0, 0, Ties::FirstFound},
    {6, 4, 2, 10, 4, 0, 0, Ties::FirstFound}, {0, 0, 1, 0, 0, 1, 0, Ties::FirstFound},
    {2, 8, 0, 6, 2, 0, 0, Ties::FirstFound},  {6, 0, 4, 8, 8, 2, 0, Ties::FirstFound},
    {1, 1, 1, 1, 1, 1, 0, Ties::FirstFound},  {6, 4, 2, 2, 6, 1, 0, Ties::FirstFound},
};
inline constexpr int kDives = static_cast<int>(std::size(kDiveRankings));

// The searchers, the queues first (0 and 1), then the dives. Every position
// is kept and expanded once only, whoever reaches it first, and every one
// kept waits in every queue until it is expanded, so a lost deal is proved
// lost in as many positions as by one queue alone.
inline constexpr int kTurns = kQueues + kDives;

// The turns: until kEvenUntil positions are kept, every searcher takes one
// in turn; after that, rounds of kRound, where each queue expands four
// positions to each dive's one. The dives find most of the lines found in a
// few thousand positions, the queues most of those that take a hundred
// thousand and more. Fresh deals 1-32,000 and 2,000 mid-game tables (seed
// 2) undecided with 0/1/2 jokers: one turn each throughout, 50 and 5/9/2;
// the queues a third of the turns throughout, 39 and 5/11/3; a half
// throughout, 36 and 5/8/4 (but 3 of the tuning sample's 2,000 fresh deals
// undecided, none before); a half after the first 20,000 positions, 34 and
// 5/8/3; after 60,000, 33 and 5/8/3, and none of those 2,000.
inline constexpr long kEvenUntil = 60000;
inline constexpr int kRound[] = {0, 1, 0, 1, 2, 3, 4, 5, 0, 1, 0, 1, 6, 7, 8, 9};

// What a joker still held counts for in every ranking of the jokers' search
// after the ordinary rules gave up: about two free cells. Counted as
// nothing, that search spent both on the first moves that looked a little
// better, and what was left was the ordinary rules' search again on a table
// no easier. With both jokers, deals 1-96,000: 3 give-ups counted as
// nothing, none counted as 20. Before the search started from the ordinary
// rules' furthest positions too, on deals 1-64,000: 56 give-ups against 3
// (10 and 40 left 8 and 7 on deals 1-32,000).
inline constexpr int kJokerHeld = 20;
// The same after a proof that the ordinary rules cannot win: every line
// spends a joker, and one spent where the table first allows it leaves the
// other for later. Counted as nothing, the search with both jokers spent
// both at once wherever it could, and on 32 mid-game tables of 4,000 (deals
// 32,001-64,000) proven lost without them it found no line in its budget;
// counted as 20 it left 9 of them, as 30 three, as 40 two, as 50 five.
inline constexpr int kJokerKept = 40;

// The ranking's estimate, lower nearer a win, in the 16 bits a queue keeps.
std::uint32_t Estimate(const Scan& s, int jokers, int moves, const Ranking& r, int jokerWorth);

} // namespace quorvel::solver
