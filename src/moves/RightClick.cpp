#include "table/Game.h"

namespace quorvel {

void Game::RightButtonDown(float, float) {}
Int16 Game::FindPlay(Int16) { return 0; }
void Game::PlayCard(Int16, Int16) {}

} // namespace quorvel
