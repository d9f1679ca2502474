#pragma once

#include "shell/Finale.h"
#include "table/Game.h"

namespace quorvel::testing {

// States no play reaches, laid straight into their owners for the tests that
// need one: a position laid at once with no library call (LayPosition), a
// mark slot spent without ever having been active, a count with no records
// behind it. Everything play can reach, tests reach by playing.
class StateAccess {
public:
    static CheckedArray2D<Int16, 0, kDeckSize, 1, kColumns>& Tableau(Game& game) { return game.table().tableau_; }
    static CheckedArray<Int16, 1, kColumns>& ColumnHeight(Game& game) { return game.table().columnHeight_; }
    static CheckedArray2D<Int16, 1, 2, 1, kFreeCells>& FreeCell(Game& game) { return game.table().freeCell_; }
    static CheckedArray2D<Int16, 1, 2, 1, kFoundations>& Foundation(Game& game) { return game.table().foundation_; }

    static CheckedArray<Int16, 1, JournalStore::kMarks>& Marks(Game& game) { return game.journal().marks_; }
    static Int16& UndoCount(Game& game) { return game.journal().undoCount_; }
    // A celebration running with no loop behind it, and the look of the next.
    static Int16& FinaleRunning(Celebration& celebration) { return celebration.running_; }
    static Int16& FinaleStyle(Celebration& celebration) { return celebration.style_; }
};

} // namespace quorvel::testing
