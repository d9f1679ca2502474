#pragma once

#include <string>

namespace quorvel {

class Game;

// What the status line under the table tells the player of the deal in
// hand: its number when it has one, the moves made in it, the marks set and
// of how many, and any joker held. Read from the game's state whenever
// asked; the moves know nothing of it.

std::string StatusText(const Game& game);

// Ahead of the rest while the game plays itself: that it does, and how the
// player takes the table back.
std::string DemoStatusText();

} // namespace quorvel
