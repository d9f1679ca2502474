#pragma once

// The search's composite step: a card the foundations want dug out from
// under the cards on it. Only the search uses it.

#include "moves/SolverBoard.h"

#include <vector>

namespace quorvel::solver {

// The move and the safe plays home after it, on a table that had made all
// of its own; the number of moves made.
int PlayAndGoHome(Board& board, const Move& move);

// Digs out the next card the suit's foundation wants; its moves in steps,
// made (the safe plays home counted) in made. False when the dig is not a
// step of its own.
bool DigHome(Board& board, int suit, std::vector<Move>& steps, int& made);

} // namespace quorvel::solver
