#pragma once

#include "table/Game.h"

namespace quorvel {

// The journal: what takes a move back (Undo), makes it again (Redo) and
// returns to a marked position. The records themselves are the table's
// (table/JournalRecords.h), posted by every move as it is made; the journal
// sits above the moves because Redo makes a move again through the mover.
// It keeps no state of its own: the records, the redo list and the marks
// are the journal's store (table/JournalStore.h).
class Journal {
public:
    explicit Journal(Game& game);

    // Takes back the newest move, whole: a single card's record, or a
    // stack's header and its card records.
    void Undo();
    // Makes again the move Undo took back last, as it was first made.
    void Redo();
    // Notes the journal position the next record will take.
    void Mark();
    // Takes back whole moves to the newest active mark, and spends it.
    void UndoToMark();

private:
    // Undo and Redo alike: nothing to do is said in a box; whatever is held
    // goes back first; an error ends in the apology.
    template <class Step>
    void Take(bool nothingToDo, const char* nothingToDoText, Step&& step);
    void TakeBack();
    void MakeAgain();
    void UndoCard(UndoRecord r);
    void UndoStack(UndoRecord header);

    Game& game;
    CardLibrary& lib;
    JournalStore& store;
    Table& table;
};

} // namespace quorvel
