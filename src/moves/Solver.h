#pragma once

// The search behind the hint: from a position, a line of moves that wins the
// deal, or the news that none exists, played by the game's own rules (kings
// alone into an empty column, runs of at most free cells open + 1 cards, no
// card back from a foundation, one rule-breaking move per joker).
//
// Plain C++ on plain arrays: it knows nothing of the table window, the card
// library or the journal, so it can run on a thread of its own. Threads: every
// call works on its own data only (no globals, no static state), so calls on
// several threads at once are safe; the one thing shared with the caller is
// the cancel flag, which the search only reads.

#include <array>
#include <atomic>
#include <chrono>
#include <vector>

namespace quorvel {

// A position to search from. Cards are the deck's ids 1..52
// (id = 13 * (suit - 1) + value; suits 1 and 3 black, 2 and 4 red). Every
// card lies in exactly one place, those on a foundation counted by its top
// value.
struct SolverPosition {
    // Column c (index c - 1), from row 1 (nearest the top row) to its top card.
    std::array<std::vector<int>, 8> columns;
    // Free cell i (index i - 1): its card, 0 when empty.
    std::array<int, 4> freeCells{};
    // Foundation f (index f - 1), which takes suit f: the value of its top
    // card, 0 when empty, 13 when complete.
    std::array<int, 4> foundations{};
    // Jokers not yet spent, 0 to 2, whether still on the table or in hand:
    // the player can take one whenever a move needs it.
    int jokers = 0;
    bool operator==(const SolverPosition&) const = default;
};

// A place on the table; index from 1, as the player counts them.
struct SolverPlace {
    enum class Kind { Column, FreeCell, Foundation };
    Kind kind = Kind::Column;
    int index = 0;
    bool operator==(const SolverPlace&) const = default;
};

// One move of a line, as the player makes it: a single card from a place to a
// place (count 1), or a run of count cards, named by its head card (the one
// the player takes hold of), from a column to a column. A free cell as
// destination is the first empty one, as a right-click chooses; an empty
// column likewise the first empty one.
struct LineMove {
    int card = 0;
    int count = 1;
    SolverPlace from;
    SolverPlace to;
    // The move breaks a rule and takes a joker: a card other than a king into
    // an empty column, or a stack that is no run, or too long, or onto a card
    // it does not build on.
    bool spendsJoker = false;
    bool operator==(const LineMove&) const = default;
};

enum class SolverVerdict {
    WinningLine,   // line holds every move up to the last card home
    NoWinningLine, // every position reachable from here was searched
    GaveUp,        // the budget ran out first
    Cancelled,     // the caller's cancel flag was raised
};

struct SolverLimits {
    // Positions the ordinary rules' search keeps at most: each costs about
    // 100 bytes (the position, the move that reached it and what its
    // estimates read in 64, its slot in the seen table, its place in each
    // of the two queues). Most searches that win keep a few thousand; a
    // hard deal may want several hundred thousand. This budget decides, so
    // that the verdict is the same on any machine.
    long maxPositions = 350000;
    // Positions the jokers' search keeps at most (0: a seventh of the
    // ordinary rules'), and after a proof that the ordinary rules cannot
    // win, what those left of theirs besides. After the ordinary rules gave
    // up, a line that spends a joker takes a few hundred positions to find
    // (at most 1,270 in nine cases of ten); after a proof, which mostly
    // takes a handful, the jokers' line must be found among all the table
    // lets them try. Both searches together, 400,000 positions at most,
    // take about 450 ms of one core of a small shared processor, more while
    // other work crowds it.
    long jokerPositions = 0;
    // Wall time at most, the safety net for a machine too busy to keep up:
    // a player never waits a second for a hint.
    std::chrono::milliseconds maxTime{700};
    // Whether a second search, after the first has found no line without
    // them, may spend the jokers still held.
    bool useJokers = true;
};

struct SolverResult {
    SolverVerdict verdict = SolverVerdict::GaveUp;
    std::vector<LineMove> line;
    // The verdict took the jokers still held into account: a winning line may
    // spend them, a lost position stays lost with them. False when the
    // position has none, when the caller left them out, or when the search
    // with them gave up (then "no winning line" holds without the jokers only).
    bool jokersCounted = false;
    // Positions looked at, over both searches.
    long positions = 0;
    // The verdict of the ordinary rules alone, before any joker was tried: a
    // line that spends a joker where they gave up may spend one the deal
    // does not need.
    SolverVerdict ordinary = SolverVerdict::GaveUp;
};

// Searches the position. Throws std::invalid_argument when it does not hold
// each card exactly once. cancel, when given, is read now and then; raising
// it ends the search soon with Cancelled.
SolverResult FindWinningLine(const SolverPosition& position, const SolverLimits& limits = {},
                             const std::atomic<bool>* cancel = nullptr);

// The budget of a verdict that may keep searching while the player thinks,
// after the hint's own budget left the answer open: about three times the
// positions (each search about 1.2 s of one core, some 105 MB at most),
// and a clock that still ends it.
inline SolverLimits VerdictLimits()
{
    SolverLimits limits;
    limits.maxPositions = 1000000;
    limits.maxTime = std::chrono::seconds(10);
    return limits;
}

// Whether a larger budget could say more of the position than the result
// does: after a give-up; after a proof of loss that left the jokers in hand
// uncounted; and after a line that spends a joker where the ordinary rules
// gave up, so that a line without one may yet exist.
bool MoreBudgetCouldTell(const SolverPosition& position, const SolverResult& result);

// Whether the line, made move by move from the position, keeps every rule
// and brings every card home. A hint that remembers the line it showed can
// ask this after the player's move instead of searching again: the rest of
// a line the player follows always wins, even where a new search would give
// up. Lines as FindWinningLine writes them; false for a position that is
// not one deck.
bool LineWins(const SolverPosition& position, const std::vector<LineMove>& line);

} // namespace quorvel
