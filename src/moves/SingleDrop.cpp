#include "table/Game.h"

namespace quorvel {

void Game::SingleDrop(float, float) {}

} // namespace quorvel
