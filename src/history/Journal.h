#pragma once

#include "moves/Mover.h"
#include "table/Game.h"

namespace quorvel {

// Which way the journal steps: back (Undo) or forward again (Redo).
enum class Direction { Back, Forward };

// The journal: what takes a move back (Undo), makes it again (Redo) and
// returns to a marked position. The records themselves are the table's
// (table/JournalRecords.h), posted by every move as it is made; the journal
// sits above the moves because Redo makes a move again through the mover.
// It keeps no state of its own: the records, the redo list and the marks
// are the journal's store (table/JournalStore.h).
class Journal {
public:
    explicit Journal(Game& game);

    void Undo() { Step(Direction::Back); }
    void Redo() { Step(Direction::Forward); }
    // Undo and Redo, one body: the move is taken off the direction's list
    // (the newest records, or the moves Undo took back), its cards laid as
    // every move lays them (Mover::Lay), and it goes onto the other list.
    // Nothing to take is said in a box; whatever is held goes back first;
    // an error ends in the apology.
    void Step(Direction direction);
    // Notes the journal position the next record will take.
    void Mark();
    // Takes back whole moves to the newest active mark, and spends it.
    void UndoToMark();
    // Takes back that many whole moves, or as many as the journal holds.
    void UndoMoves(int moves);

private:
    // The move Undo takes back, as it will be laid, and the step that will
    // make it again.
    struct Taken {
        Laying laying;
        RedoStep redo;
    };
    void TakeBack();
    void MakeAgain();
    Taken CardTakenBack(const UndoRecord& record) const;
    Taken StackTakenBack(const UndoRecord& header);

    Game& game;
    CardLibrary& lib;
    JournalStore& store;
    Table& table;
};

} // namespace quorvel
