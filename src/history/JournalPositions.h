#pragma once

#include "moves/Solver.h"
#include "table/JournalRecords.h"

#include <functional>
#include <vector>

namespace quorvel {

class Game;

// The positions the journal can take the table back to, as the hint's search
// sees a table: the position k moves back is the table as k Undos would
// leave it. Read once from the table's const view (where every card lies
// now) and a copy of the journal's records (where each card came from),
// then walked back on plain arrays: nothing on the table or in the journal
// changes, and nothing asks the card library.
//
// Undo never gives a joker back, so every earlier position holds the
// jokers as they are now.
//
// Threads: a plain value. Once made (on the event thread, which owns the
// game), it reads nothing of the game again, so a copy may be walked on any
// thread.
class JournalPositions {
public:
    // Throws RuntimeError where Undo would meet a record it cannot take
    // back: a card that lies nowhere, or a stack header with no cards below
    // it.
    explicit JournalPositions(const Game& game);

    // The whole moves the journal holds, as Undo takes them back: a stack
    // move once.
    int Moves() const { return static_cast<int>(moveStarts_.size()); }
    // The position `moves` moves back, 0 to Moves().
    SolverPosition Back(int moves) const;
    // Each position from one move back to the oldest, in one walk:
    // visit(moves back, position).
    void WalkBack(const std::function<void(int, const SolverPosition&)>& visit) const;
    // Whether the game still stands where these positions were read: the
    // same table, the same journal.
    bool StillDescribes(const Game& game) const;

private:
    // One move taken back on the position, from the records below `end`
    // (the newest one at end - 1); returns where the next older move ends.
    std::size_t TakeBack(SolverPosition& position, std::size_t end) const;

    SolverPosition now_;
    // The journal's records, oldest first.
    std::vector<UndoRecord> records_;
    // Where each move's records begin, newest move first.
    std::vector<std::size_t> moveStarts_;
};

} // namespace quorvel
