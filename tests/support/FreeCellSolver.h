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

// Any move by the rules with jokers held: a single card or a stack of the
// top count cards of a column. Where it goes is named by kind (which free
// cell or which empty column does not matter to the rules) and, onto a
// card, by that card; joker: the move breaks a rule, and spends a joker.
struct TableMove {
    enum class Goes { Foundation, Cell, EmptyColumn, OntoCard };
    int card = 0; // the card, or the stack's head
    int count = 1;
    bool fromCell = false;
    Goes goes = Goes::Foundation;
    int onto = 0;
    bool joker = false;
    auto operator<=>(const TableMove&) const = default;
};

// Every move the rules allow with jokers jokers still held (0 to 2), runs
// and the jokers' moves included, but those that change nothing the rules
// see: a whole column, a lone king say, into another empty column.
std::vector<TableMove> AllMoves(const SolverTable& table, int jokers);

// The move made; count cards leave from the top of their column.
void Apply(SolverTable& table, const TableMove& move);

// A sequence of single-card moves that brings every card home, found by a
// best-first search that looks at no more than budget positions; nothing
// when it finds none in that budget.
std::optional<std::vector<SolverMove>> Solve(const SolverTable& table, int budget);

} // namespace quorvel::testing
