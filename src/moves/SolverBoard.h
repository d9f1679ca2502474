#pragma once

// The search's own compact table and the moves on it. Only the solver uses
// it; the rest of the game sees Solver.h.

#include "common/CardIdentity.h"
#include "moves/Rules.h"
#include "moves/Solver.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quorvel::solver {

using Card = std::uint8_t;

// A joker's stack move can pile every card in one column.
inline constexpr int kMostInColumn = kDeckSize;

// The rules' CardBuildsOn for every pair of cards, and for no card (0) below:
// the search asks it some hundred times a position.
inline constexpr auto kBuildsOn = [] {
    std::array<std::array<bool, kDeckSize + 1>, kDeckSize + 1> builds{};
    for (int card = 1; card <= kDeckSize; ++card)
        for (int onto = 1; onto <= kDeckSize; ++onto)
            builds[card][onto] = CardBuildsOn(card, onto);
    return builds;
}();
inline bool BuildsOn(Card card, Card onto) { return kBuildsOn[card][onto]; }

// The table as the search keeps it: for each card, where it lies — on another
// card, at the bottom of a column, in a free cell or on its foundation — six
// bits each, and the jokers held. Tables whose columns or free cells stand in
// another order are the same table to the rules, and this writes them alike
// without sorting anything; a move changes the entry of the card it takes
// hold of alone (and of each card sent home after it).
struct Packed {
    std::array<std::uint64_t, 6> words{};
    bool operator==(const Packed&) const = default;

    // What a card lies on: another card's id, or one of these.
    static constexpr int kHome = 0;
    static constexpr int kColumnBottom = 53;
    static constexpr int kInCell = 54;

    int Under(int card) const { return static_cast<int>(words[(card - 1) / 10] >> Shift(card) & 63); }
    void SetUnder(int card, int under)
    {
        std::uint64_t& word = words[(card - 1) / 10];
        word = (word & ~(std::uint64_t{63} << Shift(card))) | std::uint64_t(under) << Shift(card);
    }
    int Jokers() const { return static_cast<int>(words[5] >> 60); }
    void SetJokers(int jokers) { words[5] = (words[5] & ~(std::uint64_t{15} << 60)) | std::uint64_t(jokers) << 60; }

private:
    static int Shift(int card) { return 6 * ((card - 1) % 10); }
};

struct Board {
    std::array<std::uint8_t, 8> height{};
    std::array<std::array<Card, kMostInColumn>, 8> column{};
    std::array<Card, 4> cell{};        // 0 for an empty cell
    std::array<std::uint8_t, 4> home{}; // top value of each suit's foundation
    std::uint8_t jokers = 0;
    Packed key; // the same table, kept in step by Apply

    Card Top(int c) const { return height[c] == 0 ? 0 : column[c][height[c] - 1]; }
    int OpenCells() const;
    int FirstEmptyCell() const;                 // -1 when none
    int FirstEmptyColumn(int other = -1) const; // -1 when none; never other
    bool Won() const { return home[0] == kKing && home[1] == kKing && home[2] == kKing && home[3] == kKing; }
    void SetJokers(int held)
    {
        jokers = static_cast<std::uint8_t>(held);
        key.SetJokers(held);
    }
};

// Where a move takes its card or run. A move is written by cards, not by
// column numbers, so that it means the same on a table whose columns stand
// in another order: the search keeps each position with its columns sorted.
enum class To : std::uint8_t { Foundation, FreeCell, EmptyColumn, OntoCard };

struct Move {
    Card card = 0;          // the card, or the run's head
    std::uint8_t count = 1; // cards moved
    std::int8_t fromColumn = -1;
    std::int8_t fromCell = -1;
    To to = To::Foundation;
    std::int8_t toIndex = 0; // suit, cell or column, from 0
    Card onto = 0;           // the card it is laid on, for OntoCard
    bool joker = false;
};

// Which rule-breaking moves to try while a joker is held: none; all; or only
// those a player reaches for first, a card or stack into an empty column and
// a stack onto a card its head builds on (a stack onto any card multiplies
// the moves by the columns, and a search that tries them all keeps a hundred
// thousand positions after a few hundred moves).
enum class JokerMoves : std::uint8_t { None, All, OntoBuilds };

// Every move worth trying: each legal move but those that change nothing that
// matters (a king alone in its column into another empty column), and with
// jokers, the rule-breaking moves asked for that the rules without them do
// not allow. Moves home come first.
void GenerateMoves(const Board& board, JokerMoves jokerMoves, std::vector<Move>& moves);

void Apply(Board& board, const Move& move);

// Sends home every card that the table can do without: one whose two
// foundations of the other colour have reached one below it, so that no
// card left could be built on it (aces and twos always, as Send home sends
// them), and, once none of those is left, one whose only takers could go
// home as soon as they would be laid on it (SafeHomeSooner), so that a line
// sends cards home in the order a player who pressed Send home would see.
// Calls played(move) for each, in the order made.
template <class Played>
void PlayHomeSafely(Board& board, Played&& played);
bool SafeHome(const Board& board, int card);
bool SafeHomeSooner(const Board& board, int card);

// The table's key, and the table again from it: its columns in the order of
// their first cards, the empty ones first, and its free cells by card, the
// empty ones first.
inline const Packed& Pack(const Board& board) { return board.key; }
Board Unpack(const Packed& packed);
std::uint64_t HashOf(const Packed& packed);

Board BoardOf(const SolverPosition& position); // throws std::invalid_argument

// The move on a table in its own column order: the same cards, found where
// they lie there. Nothing when the move does not fit that table.
bool Locate(const Board& board, Move& move);
LineMove ToLineMove(const Move& move);

// Each card the rule lets go, from the columns' tops and the free cells;
// whether any went.
template <class Played, class Rule>
bool SendHomeRound(Board& board, Played& played, Rule rule)
{
    // Most cards on top are not the next of their foundation; that is asked
    // first, as it costs least.
    auto next = [&board](Card card) { return card != 0 && RankOf(card) == board.home[SuitOf(card) - 1] + 1; };
    bool sent = false;
    for (int c = 0; c < 8; ++c) {
        const Card top = board.Top(c);
        if (next(top) && rule(board, top)) {
            Move move{top, 1, static_cast<std::int8_t>(c), -1, To::Foundation, static_cast<std::int8_t>(SuitOf(top) - 1),
                      0, false};
            Apply(board, move);
            played(move);
            sent = true;
        }
    }
    for (int i = 0; i < 4; ++i) {
        const Card card = board.cell[i];
        if (next(card) && rule(board, card)) {
            Move move{card, 1, -1, static_cast<std::int8_t>(i), To::Foundation,
                      static_cast<std::int8_t>(SuitOf(card) - 1), 0, false};
            Apply(board, move);
            played(move);
            sent = true;
        }
    }
    return sent;
}

template <class Played>
void PlayHomeSafely(Board& board, Played&& played)
{
    while (SendHomeRound(board, played, SafeHome) || SendHomeRound(board, played, SafeHomeSooner)) {
    }
}

} // namespace quorvel::solver
