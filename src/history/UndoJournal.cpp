#include "table/Game.h"

namespace quorvel {

// The journal has no room test of its own: the checked store raises the
// error when the count runs past the last record.
void Game::PostToUndo(Int16 card, Int16 arrayid, Int16 Counter)
{
    if (UndoCount == UndoList.kHigh)
        throw RuntimeError(kSubscriptOutOfRange);
    UndoList(UndoCount + 1) = UndoRecord{card, arrayid, Counter};
    ++UndoCount;
}

void Game::Undo() {}
void Game::UndoSteps() {}
void Game::mnuUndo_Click() { Undo(); }

} // namespace quorvel
