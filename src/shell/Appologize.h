#pragma once

#include "table/Game.h"

#include <string>

namespace quorvel {

// The one answer to an unexpected error in play: the player chooses between
// a redeal of the same hand and a try at recovery.
void Appologize(Game& game, const std::string& description);

} // namespace quorvel
