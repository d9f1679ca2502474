#include "table/Game.h"

namespace quorvel {

void Game::PostToUndo(Int16, Int16, Int16) {}
void Game::Undo() {}
void Game::UndoSteps() {}
void Game::mnuUndo_Click() { Undo(); }

} // namespace quorvel
