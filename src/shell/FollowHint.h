#pragma once

// The hint's next step made on the table as a player following it makes it:
// the joker taken when the step needs one in hand, or the card or run dropped
// on the place the hint marks, through the same moves, journal and jokers as
// the player's own gestures.

#include "shell/Hint.h"

namespace quorvel {

class Game;

// Returns whether the step was made. The move that brings the last card home
// starts the celebration, which runs until the next deal.
bool MakeHintStep(Game& game, const Hint::Step& step);

// Whether the step is the move that brings the last card home.
bool WinsTheDeal(const Game& game, const Hint::Step& step);

} // namespace quorvel
