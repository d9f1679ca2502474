#pragma once

#include "common/RuntimeError.h"
#include "table/CheckedArray.h"

// The undo journal's records and what each kind means. Moves build them with
// the functions below and Undo reads them with the ones at the end; the
// three raw fields are what the journal stores. A move records where its
// cards came from, never where they went: Undo finds where a card is now
// from the table (Table::WhereIs).

namespace quorvel {

struct UndoRecord {
    Int16 card = 0;
    Int16 arrayid = 0;
    Int16 Counter = 0;
};

// The Counter of a card that came out of a free cell.
inline constexpr Int16 kFromFreeCell = 0;
// The Counter of a card that left its column empty. 101 because the journal
// has always said so (it was row 1's y once); what matters is that a column
// never holds that many cards, so no count of cards left is read as it.
inline constexpr Int16 kLeftColumnEmpty = 101;

// One card left a column that then holds cardsLeft cards: a column record, or
// an emptied-column record when the column is left empty (never Counter 0,
// which would say the card came from a free cell).
inline UndoRecord ColumnRecord(int card, int column, int cardsLeft)
{
    return {static_cast<Int16>(card), static_cast<Int16>(column),
            static_cast<Int16>(cardsLeft == 0 ? kLeftColumnEmpty : cardsLeft)};
}

// One card left free cell `cell`.
inline UndoRecord FreeCellRecord(int card, int cell)
{
    return {static_cast<Int16>(card), static_cast<Int16>(cell), kFromFreeCell};
}

// One card of a stack move: the column it left and the row it had there (a
// right-clicked run's head may be recorded with kLeftColumnEmpty instead).
// Undo reads only the cards of these records and the head's column.
inline UndoRecord StackCardRecord(int card, int column, int row)
{
    return {static_cast<Int16>(card), static_cast<Int16>(column), static_cast<Int16>(row)};
}

// Posted after a stack's card records, so that Undo meets it first: the
// number of cards below it and the y the head had before the move.
inline UndoRecord StackHeader(int cards, int headY)
{
    return {0, static_cast<Int16>(cards), static_cast<Int16>(headY)};
}

// Only a stack header has no card.
inline bool IsStackHeader(const UndoRecord& r) { return r.card == 0; }
inline int StackCards(const UndoRecord& header) { return header.arrayid; }
inline int HeadY(const UndoRecord& header) { return header.Counter; }

inline bool CameFromFreeCell(const UndoRecord& r) { return r.Counter == kFromFreeCell; }
inline bool LeftColumnEmpty(const UndoRecord& r) { return r.Counter == kLeftColumnEmpty; }
// A column record's count of cards its move left behind.
inline int CardsLeft(const UndoRecord& r) { return r.Counter; }

// A move whose records the journal cannot hold is not made at all; this is
// the error that says so, before the move changes anything. It is an index
// error like any store past the journal's end, and the apology follows it.
class JournalFull : public RuntimeError {
public:
    JournalFull() : RuntimeError(kSubscriptOutOfRange) {}
};

} // namespace quorvel
