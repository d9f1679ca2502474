#include "table/Game.h"

#include <exception>

namespace quorvel {

// The count is raised first and the record stored at it. On a full journal
// the store raises the index error with the count one past the last record,
// which is the record the apology's recovery drops: the one the cut-short
// move never wrote. A record posted is a move made: whatever was taken back
// before it can no longer be made again from here.
void Game::PostToUndo(Int16 card, Int16 arrayid, Int16 Counter)
{
    RedoList.clear();
    ++UndoCount;
    UndoList(UndoCount) = UndoRecord{card, arrayid, Counter};
}

// A move asks before it changes anything whether the journal can hold all of
// its records, and is not made at all when it cannot: a move cut short
// between its records would leave cards in two places or in none, and the
// apology's recovery could not take it back. The count is raised past the
// newest record as a store past the end would raise it, so the recovery
// drops that record, which was never written, and takes back the newest
// whole move.
void Game::JournalMustHold(int records)
{
    if (UndoCount + records <= kUndoLimit)
        return;
    ++UndoCount;
    throw JournalFull();
}

void Game::Undo()
{
    if (UndoCount == 0) {
        ws.MsgBox("Nothing to undo", MsgButtons::Ok);
        return;
    }
    // The command can be chosen while a card or a stack is still held; it goes
    // back first. Held on, it would be dropped by the next release onto a
    // table that Undo has changed under it.
    if (Dragging == kSet || BlockPending == kSet)
        AbandonDrag();
    // Whatever was changed before an error stays changed; the apology decides
    // what happens next (and may run Undo again from inside this one).
    try {
        UndoSteps();
    } catch (const std::exception& error) {
        Appologize(error.what());
    }
}

// A stack header is posted after its stack's card records, so it is the
// first record Undo meets. What Redo needs to make the move again is read
// before it goes back: the card, or the run's head, and where it lies now.
void Game::UndoSteps()
{
    UndoRecord newest = UndoList(UndoCount);
    RedoStep redo;
    if (IsStackHeader(newest)) {
        const UndoRecord head = UndoList(UndoCount - StackCards(newest));
        redo = {head.card, WhereIs(head.card), true, head.Counter};
        UndoStack(newest);
    } else {
        redo = {newest.card, WhereIs(newest.card), false, 0};
        UndoCard(newest);
    }
    RedoList.push_back(redo);
}

void Game::mnuUndo_Click() { Undo(); }

} // namespace quorvel
