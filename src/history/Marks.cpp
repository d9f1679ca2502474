#include "table/Game.h"

namespace quorvel {

void Game::mnuMark_Click() {}
void Game::mnuUndoMark_Click() {}

} // namespace quorvel
