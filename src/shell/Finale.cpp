#include "table/Game.h"

namespace quorvel {

void Game::Finale() {}
void Game::FinaleScatterPass() {}
void Game::FinaleRowsPass() {}

} // namespace quorvel
