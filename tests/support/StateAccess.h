#pragma once

#include "shell/Finale.h"
#include "table/Game.h"

namespace quorvel::testing {

// States no play reaches, laid straight into their owners for the tests that
// need one: a mark slot spent without ever having been active, a count with
// no records behind it. Everything play can reach, tests reach by playing.
class StateAccess {
public:
    static CheckedArray<Int16, 1, JournalStore::kMarks>& Marks(Game& game) { return game.journal().marks_; }
    static Int16& UndoCount(Game& game) { return game.journal().undoCount_; }
    // A celebration running with no loop behind it, and the look of the next.
    static Int16& FinaleRunning(Celebration& celebration) { return celebration.running_; }
    static Int16& FinaleStyle(Celebration& celebration) { return celebration.style_; }
};

} // namespace quorvel::testing
