#pragma once

#include "table/Game.h"

namespace quorvel {

// The win celebration, when every foundation holds its king: passes of
// animation over the finished table, one a frame, until Deal or Redeal, run
// from the events let through between passes, clears FinaleRunning. Returns
// at once on a table not won.
void Finale(Game& game);

} // namespace quorvel
