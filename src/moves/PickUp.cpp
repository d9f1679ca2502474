#include "table/Game.h"

namespace quorvel {

void Game::PickUp(float, float) {}
void Game::TrackDrag(float, float) {}

} // namespace quorvel
