#pragma once

// A line found, made into the line a player is shown: shortened through the
// positions the search kept, made again on the player's own table, and
// tidied of the detours a player would see. Only the search uses it.

#include "moves/SolverBoard.h"

#include <cstdint>
#include <vector>

namespace quorvel::solver {

struct Store;

// The line from the root of the won node to it, shortened: from each
// position on it, a move that reaches a later one of its positions skips
// those between. The safe plays home left out.
std::vector<Move> ShortenedLine(const Store& store, std::int32_t won, JokerMoves withJokers);

// The whole line on the player's own table: each move found again where its
// cards lie there, each followed by the safe plays home the search made
// after it.
std::vector<Move> Replay(Board board, const std::vector<Move>& moves);

// Takes out the detours a player would see: a card moved and moved back, a
// card moved twice where once would do (parked in a free cell on its way
// home, say), a move the win does not need. Each change is kept only when
// the rest of the line still keeps every rule, brings every card home and
// spends no more jokers than before.
void Tidy(const Board& start, std::vector<Move>& line);

} // namespace quorvel::solver
