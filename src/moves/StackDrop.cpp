#include "table/Game.h"

namespace quorvel {

void Game::StackDrop(float, float) {}

} // namespace quorvel
