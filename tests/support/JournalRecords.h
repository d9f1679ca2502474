#pragma once

#include "table/JournalRecords.h"
#include "support/Cards.h"
#include "table/Game.h"

#include <ostream>
#include <string_view>
#include <vector>

namespace quorvel {

// For comparing journals in tests; the game itself never compares records.
inline bool operator==(const UndoRecord& a, const UndoRecord& b)
{
    return a.card == b.card && a.arrayid == b.arrayid && a.Counter == b.Counter;
}

// A failed comparison names the card: (7H, 2, 5), a stack header (0, 3, 117).
inline void PrintTo(const UndoRecord& r, std::ostream* out)
{
    *out << '(' << (r.card == 0 ? std::string("0") : quorvel::testing::CardName(r.card)) << ", " << r.arrayid << ", "
         << r.Counter << ')';
}

} // namespace quorvel

namespace quorvel::testing {

// The game's record builders, taking the card by name as tests write it:
// ColumnRecord("7H", 2, 5).
using quorvel::ColumnRecord;
using quorvel::FreeCellRecord;
using quorvel::StackCardRecord;
inline UndoRecord ColumnRecord(std::string_view card, int column, int cardsLeft)
{
    return ColumnRecord(Card(card), column, cardsLeft);
}
inline UndoRecord FreeCellRecord(std::string_view card, int cell) { return FreeCellRecord(Card(card), cell); }
inline UndoRecord StackCardRecord(std::string_view card, int column, int row)
{
    return StackCardRecord(Card(card), column, row);
}

// Appends the records through PostToUndo, oldest first, as the moves would.
inline void Post(Game& g, const std::vector<UndoRecord>& records)
{
    for (const UndoRecord& r : records)
        g.journal().PostToUndo(r);
}

// The journal holds `end` records: those after the first two repeat them,
// two by two, as a player going back and forth between two places would
// have posted them.
inline void RepeatJournalTo(Game& g, int end)
{
    for (int p = 3; p <= end; ++p)
        g.journal().PostToUndo(g.journal().UndoList(p - 2));
}

// The records in use, oldest first: what Undo would take back, newest last.
inline std::vector<UndoRecord> JournalOf(const Game& g)
{
    std::vector<UndoRecord> records;
    for (int k = 1; k <= g.journal().UndoCount(); ++k)
        records.push_back(g.journal().UndoList(k));
    return records;
}

} // namespace quorvel::testing
