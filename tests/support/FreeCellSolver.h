#pragma once

#include "table/Game.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::testing {

// The table as the solver sees it: the columns, the free cells as a set of
// cards (which cell holds a card does not matter to the rules), and the top
// value of each foundation. Cards are ids 1..52.
struct SolverTable {
    std::array<std::vector<int>, 8> columns;
    std::array<int, 4> cells{};      // 0 for an empty cell
    std::array<int, 4> foundations{}; // top value by suit
    bool operator==(const SolverTable&) const = default;
};

// One card moved. Where: a column (index 1..8), a free cell (any empty one
// when it is the destination; the cell holding the card when the source),
// or its foundation.
struct SolverMove {
    enum class Place { Column, Cell, Foundation };
    int card = 0;
    Place from = Place::Column;
    int fromIndex = 0;
    Place to = Place::Column;
    int toIndex = 0;
};

SolverTable SolverTableOf(Game& game);

// The same for two tables that differ only in which free cell or which
// column holds what: the rules treat them alike.
std::string TableKey(const SolverTable& table);

// Applies a move that the rules allow; the caller has checked it.
void Apply(SolverTable& table, const SolverMove& move);

// Every single-card move the game's rules allow here: to a foundation, onto a
// column's top card of the next rank and other colour, a king into an empty
// column, a column card into a free cell.
std::vector<SolverMove> LegalMoves(const SolverTable& table);

// A sequence of single-card moves that brings every card home, found by a
// best-first search that looks at no more than budget positions; nothing
// when it finds none in that budget.
std::optional<std::vector<SolverMove>> Solve(const SolverTable& table, int budget);

} // namespace quorvel::testing
