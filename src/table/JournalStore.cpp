#include "table/Game.h"

#include "table/JournalRecords.h"

namespace quorvel {

// The journal's records are the table's to keep, as its cards are: every
// move posts them here, below the moves, and the journal above the moves
// (history/Journal.h) reads them back to take a move back or make it again.

// The count is raised first and the record stored at it. On a full journal
// the store raises the index error with the count one past the last record,
// which is the record the apology's recovery drops: the one the cut-short
// move never wrote. A record posted is a move made: whatever was taken back
// before it can no longer be made again from here.
void Game::PostToUndo(Int16 card, Int16 arrayid, Int16 Counter)
{
    RedoList.clear();
    newestWritten_ = UndoCount;
    ++UndoCount;
    UndoList(UndoCount) = UndoRecord{card, arrayid, Counter};
    newestWritten_ = UndoCount;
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
    newestWritten_ = UndoCount;
    ++UndoCount;
    throw JournalFull();
}

// Read while the apology's box is open too, by whatever the window runs
// meanwhile: only the records written count, never the one the count was
// raised to for the apology to drop.
int Game::MovesInJournal() const
{
    int moves = 0;
    for (int newest = NewestRecord(); newest >= 1; ++moves) {
        const UndoRecord& r = UndoList(newest);
        // A stack header stands above its cards' records; a card record left
        // newest without its header (the apology dropped it) is a move of
        // its own, as Undo reads it.
        newest -= IsStackHeader(r) ? StackCards(r) + 1 : 1;
    }
    return moves;
}

// The moves still count for the deal after the journal lets them go.
void Game::ForgetJournal()
{
    MovesForgotten += MovesInJournal();
    UndoCount = 0;
}

} // namespace quorvel
