#pragma once

#include "table/CheckedArray.h"
#include "table/JournalRecords.h"
#include "table/Place.h"

#include <vector>

namespace quorvel {

namespace testing {
class StateAccess;
}

// A move Undo took back, as Redo makes it again: the card (a run's head) and
// the place it lay on before it went back. A run's head keeps the Counter of
// its journal record, so the move made again posts the very records it had:
// a right-clicked run writes kLeftColumnEmpty there when its head is a king
// or lay in row 1, and the head's row otherwise; a dropped run, the mouse's
// or the keys', always writes the head's row, even when it leaves its column
// empty.
struct RedoStep {
    Int16 card = 0;
    Place to;
    bool run = false;
    Int16 headCounter = 0;
};

// The journal's state: the records every move posts, the moves the journal
// has let go, the marks and the moves Undo took back for Redo. Every move
// posts here, below the moves, and the journal above them (history/Journal.h)
// takes records back off to undo a move or make it again; nothing else
// writes it.
class JournalStore {
public:
    // Every move of a deal can be taken back. One record short of what a
    // 16-bit count can number: a move that finds the journal full raises the
    // count past the last record before its store fails, so the apology's
    // recovery can drop that record and take back the newest whole one, and a
    // Mark on a full journal still notes a position above it.
    static constexpr int kUndoLimit = 32766;
    // Positions that can be marked and returned to.
    static constexpr int kMarks = 5;
    // A mark's slot: free, spent, or p > 0, active at journal position p.
    static constexpr Int16 kFreeMark = 0;
    static constexpr Int16 kSpentMark = -1;

    // ---- what readers see --------------------------------------------------
    const UndoRecord& UndoList(int index) const { return undoList_(index); }
    Int16 UndoCount() const { return undoCount_; }
    // Moves made in this deal that the journal no longer holds: a run moved
    // with a joker empties it.
    int MovesForgotten() const { return movesForgotten_; }
    Int16 Marks(int slot) const { return marks_(slot); }
    // The moves Undo took back, the newest taken back last. Any new move,
    // deal or apology clears it.
    const std::vector<RedoStep>& RedoList() const { return redoList_; }

    // The newest record a move wrote: UndoCount, but while a move the
    // journal could not hold is being apologised for, the count stands one
    // past it, on a record nobody wrote (beyond the last, or a dead one).
    int NewestRecord() const { return undoCount_ < newestWritten_ ? undoCount_ : newestWritten_; }
    // Whole moves the journal holds, as Undo takes them back: a stack move's
    // records count once.
    int MovesInJournal() const;
    // The moves made in this deal: those the journal holds and those it
    // has let go. Undo takes one off; a deal starts again at 0.
    int MovesMade() const { return movesForgotten_ + MovesInJournal(); }
    // Marks that Undo Mark can still return to.
    int MarksSet() const;
    // The slot Undo Mark returns to, the highest active one; 0 for none.
    int ActiveMark() const;

    // ---- the moves' records --------------------------------------------------
    void PostToUndo(Int16 card, Int16 arrayid, Int16 Counter);
    void PostToUndo(const UndoRecord& record) { PostToUndo(record.card, record.arrayid, record.Counter); }
    // Throws JournalFull, before anything changes, when the journal cannot
    // hold a move's records.
    void JournalMustHold(int records);
    // The journal is emptied: no move made so far can be taken back.
    void ForgetJournal();
    // A new deal: no move made, none to make again, no mark.
    void Clear();

    // ---- taking moves back -----------------------------------------------------
    // The newest record; an index error when there is none.
    const UndoRecord& Newest() const { return undoList_(undoCount_); }
    // The newest record is taken off (Undo has taken it back, or the
    // apology's recovery drops it); nothing on an empty journal.
    void DropNewest();
    void PushRedo(const RedoStep& step) { redoList_.push_back(step); }
    // The move Redo makes next, taken off the list: the moves still to be
    // made again are kept aside while it is made, since its own records
    // would clear them, and come back with RestoreRedo.
    RedoStep TakeRedo(std::vector<RedoStep>& later);
    void RestoreRedo(std::vector<RedoStep>& later) { redoList_.swap(later); }
    void ClearRedo() { redoList_.clear(); }

    // ---- the marks ---------------------------------------------------------------
    // Notes the journal position the next record will take in a free slot,
    // or else in a spent one. Returns false when every slot is active.
    bool Mark();
    void SpendMark(int slot) { marks_(slot) = kSpentMark; }

private:
    // Tests lay states no play reaches (tests/support/StateAccess.h).
    friend class testing::StateAccess;

    CheckedRecords<UndoRecord, 1, kUndoLimit> undoList_;
    Int16 undoCount_ = 0;
    int movesForgotten_ = 0;
    CheckedArray<Int16, 1, kMarks> marks_;
    std::vector<RedoStep> redoList_;
    // The count as the last record stored left it, or as it stood before a
    // raise that stored nothing: records above it were never written.
    int newestWritten_ = 0;
};

} // namespace quorvel
