#include "table/Game.h"

namespace quorvel {

void Game::MoveStack(float, float) {}

} // namespace quorvel
