#pragma once

// The search's moves judged by the game's one home for the rules (Rules.h),
// apart from the move generator: in the sanitizer build every move the
// search makes is checked here first, and every table it starts from, as
// Pentobi asserts each move legal before playing it in its search.

#include "moves/SolverBoard.h"

#include <string>

namespace quorvel::solver {

// Why the move is not one the rules allow on the board, its joker flag
// included (a joker spent only on a move that breaks a rule, and only while
// one is held); "" when it is.
std::string WhyIllegal(const Board& board, const Move& move);

// Why the board is not one deck laid by the rules (each card once, home
// counted by its foundation, at most two jokers); "" when it is.
std::string WhyNoTable(const Board& board);

// In the sanitizer build: stops the program with the reason when the move
// is illegal or the table is not one deck. Nothing elsewhere.
void CheckMove(const Board& board, const Move& move);
void CheckTable(const Board& board);

} // namespace quorvel::solver
