#pragma once

// The game's table as the hint's search sees it, and the way back from a
// line's move to the game's own places. Shared by the hint, its tests and
// the hint's benchmark, so that all of them search the same position.

#include "moves/Solver.h"
#include "table/Place.h"

namespace quorvel {

class Game;

// The cards where they lie now, and the jokers not yet spent, whether still
// on the table or held: the search lets a line take one when a move needs
// it. Throws when the game's arrays are not a table at all (a count past its
// bound), as reading them anywhere does.
SolverPosition SolverPositionOf(const Game& game);

// The fresh table of a numbered deal as the search sees it, with jokers
// unspent: its cards laid as Deal lays them, column 1 from row 1 up (7
// cards), columns 2 to 4 (7 each), 5 to 8 (6 each). Throws
// std::out_of_range for a number that names no deal.
SolverPosition NumberedDealPosition(long number, int jokers);

// The move made on the plain position, trusting the line: what the game's
// own move by card and place leaves, with no rule checked.
void Make(SolverPosition& position, const LineMove& move);

// The game's place for a line's place.
Place PlaceOf(const SolverPlace& place);

} // namespace quorvel
