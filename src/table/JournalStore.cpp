#include "table/JournalStore.h"

namespace quorvel {

// The journal's records are the table's to keep, as its cards are: every
// move posts them here, below the moves, and the journal above the moves
// (history/Journal.h) reads them back to take a move back or make it again.

// The count is raised first and the record stored at it. On a full journal
// the store raises the index error with the count one past the last record,
// which is the record the apology's recovery drops: the one the cut-short
// move never wrote. A record posted is a move made: whatever was taken back
// before it can no longer be made again from here.
void JournalStore::PostToUndo(Int16 card, Int16 arrayid, Int16 Counter)
{
    redoList_.clear();
    newestWritten_ = undoCount_;
    ++undoCount_;
    undoList_(undoCount_) = UndoRecord{card, arrayid, Counter};
    newestWritten_ = undoCount_;
}

// A move asks before it changes anything whether the journal can hold all of
// its records, and is not made at all when it cannot: a move cut short
// between its records would leave cards in two places or in none, and the
// apology's recovery could not take it back. The count is raised past the
// newest record as a store past the end would raise it, so the recovery
// drops that record, which was never written, and takes back the newest
// whole move.
void JournalStore::JournalMustHold(int records)
{
    if (undoCount_ + records <= kUndoLimit)
        return;
    newestWritten_ = undoCount_;
    ++undoCount_;
    throw JournalFull();
}

// Read while the apology's box is open too, by whatever the window runs
// meanwhile: only the records written count, never the one the count was
// raised to for the apology to drop.
int JournalStore::MovesInJournal() const
{
    int moves = 0;
    for (int newest = NewestRecord(); newest >= 1; ++moves) {
        const UndoRecord& r = undoList_(newest);
        // A stack header stands above its cards' records; a card record left
        // newest without its header (the apology dropped it) is a move of
        // its own, as Undo reads it.
        newest -= IsStackHeader(r) ? StackCards(r) + 1 : 1;
    }
    return moves;
}

int JournalStore::MarksSet() const
{
    int set = 0;
    for (int m = 1; m <= kMarks; ++m)
        set += marks_(m) > 0 ? 1 : 0;
    return set;
}

int JournalStore::ActiveMark() const
{
    int slot = kMarks;
    while (slot >= 1 && (marks_(slot) == kFreeMark || marks_(slot) == kSpentMark))
        --slot;
    return slot;
}

// The moves still count for the deal after the journal lets them go.
void JournalStore::ForgetJournal()
{
    movesForgotten_ += MovesInJournal();
    undoCount_ = 0;
    newestWritten_ = 0;
}

void JournalStore::Clear()
{
    undoCount_ = 0;
    newestWritten_ = 0;
    movesForgotten_ = 0;
    redoList_.clear();
    marks_.Fill(kFreeMark);
}

void JournalStore::DropNewest()
{
    if (undoCount_ > 0)
        --undoCount_;
}

RedoStep JournalStore::TakeRedo(std::vector<RedoStep>& later)
{
    const RedoStep step = redoList_.back();
    redoList_.pop_back();
    later.clear();
    later.swap(redoList_);
    return step;
}

// A free slot is preferred to a spent one, so the slot Undo Mark uses (the
// highest active one) is not always the mark taken last.
bool JournalStore::Mark()
{
    for (Int16 wanted : {kFreeMark, kSpentMark}) {
        for (int slot = 1; slot <= kMarks; ++slot) {
            if (marks_(slot) == wanted) {
                marks_(slot) = static_cast<Int16>(undoCount_ + 1);
                return true;
            }
        }
    }
    return false;
}

} // namespace quorvel
