#include "table/Game.h"

#include <exception>

namespace quorvel {

void Game::Redo()
{
    if (RedoList.empty()) {
        ws.MsgBox("Nothing to redo", MsgButtons::Ok);
        return;
    }
    // A card or a stack still held goes back first, as for Undo: held on, it
    // would be dropped by the next release onto a table Redo has changed.
    if (Dragging == kSet || BlockPending == kSet)
        AbandonDrag();
    try {
        RedoSteps();
    } catch (const std::exception& error) {
        Appologize(error.what());
    }
}

// The move is made again from the very position it was first made from, so
// no rule is asked again and no joker spent: a move that needed one paid for
// it then, and a joker held now stays held.
void Game::RedoSteps()
{
    const RedoStep step = RedoList.back();
    RedoList.pop_back();
    // The move's records clear the list, as any move's do; the moves still
    // to be made again wait aside meanwhile.
    std::vector<RedoStep> later;
    later.swap(RedoList);
    if (step.run) {
        // Grabbed at its own top-left corner, the head is carried with no offset.
        const int x = lib.GetCardX(step.card);
        const int y = lib.GetCardY(step.card);
        CarryRun(step.card, step.to, x, y, y, step.headCounter);
    } else {
        CarryCard(step.card, WhereIs(step.card), step.to);
    }
    RedoList.swap(later);
    // As after any move: the win test last, for the celebration lets other
    // handlers run before it returns.
    if (step.to.IsFoundation())
        Finale();
}

void Game::mnuRedo_Click() { Redo(); }

} // namespace quorvel
