#pragma once

#include <string>

namespace quorvel {

class Game;

// What the status line under the table tells the player of the deal in
// hand: its number when it has one, the moves the journal can take back, the
// marks set and of how many, and any joker held. Read from the game's state whenever asked; the moves
// know nothing of it.

// Whole moves, as Undo takes them back: a stack move's records count once.
int MovesInJournal(const Game& game);
// Marks that Undo Mark can still return to.
int MarksSet(const Game& game);

std::string StatusText(const Game& game);

} // namespace quorvel
