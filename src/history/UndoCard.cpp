#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// Takes back one single-card move. Where the card is now comes from the card
// library (its y, x and column field), where it goes back to from the record.
void Game::UndoCard(UndoRecord r)
{
    Int16 c = r.card;

    // Off its present place.
    if (lib.GetCardY(c) != 0) {
        SourceColumn = static_cast<Int16>(lib.GetUser4(c));
        ColumnHeight(SourceColumn) = static_cast<Int16>(ColumnHeight(SourceColumn) - 1);
        if (ColumnHeight(SourceColumn) > 0)
            lib.AdjustCardBlocked(Tableau(ColumnHeight(SourceColumn), SourceColumn), kClear);
    } else if (lib.GetCardX(c) < Foundation(2, 1)) {
        Int16 i = GetCol(lib.GetCardX(c));
        FreeCell(1, i) = 0;
        ++FreeCellsOpen;
    } else {
        Int16 f = static_cast<Int16>(GetCol(lib.GetCardX(c)) - 4);
        int value = lib.GetCardValue(c);
        if (value == 1) {
            // The ace's row-0 entry stays; an empty foundation's entry means nothing.
            Foundation(1, f) = 0;
        } else {
            Foundation(1, f) = static_cast<Int16>(value - 1);
            // The same suit's next card down has the id one lower.
            Tableau(0, 4 + f) = static_cast<Int16>(c - 1);
        }
        // Foundation cards are blocked; only here does one come free again.
        lib.AdjustCardBlocked(c, kClear);
    }

    // Back where the record says it came from.
    if (r.Counter != 0) {
        Int16 k = r.arrayid;
        // A Counter of 101, row 1's y, marks a card that left its column empty.
        int y = kFirstRowY;
        if (r.Counter != kFirstRowY) {
            // Counter is the number of cards the move left behind, so the card
            // goes back one row above them.
            TargetCard = Tableau(ColumnHeight(k), k);
            lib.AdjustCardBlocked(TargetCard, kSet);
            y = RowY(r.Counter + 1);
        }
        lib.RemoveCard(hWnd, c);
        lib.DealCard(hWnd, c, SlotX(k), y);
        ColumnHeight(k) = static_cast<Int16>(ColumnHeight(k) + 1);
        lib.SetUser3(c, ColumnHeight(k));
        lib.SetUser4(c, k);
        Tableau(ColumnHeight(k), k) = c;
    } else {
        // Back into its free cell; a free-cell card keeps the column fields it
        // last had in the tableau.
        Int16 i = r.arrayid;
        lib.RemoveCard(hWnd, c);
        lib.DealCard(hWnd, c, SlotX(i), 0);
        FreeCell(1, i) = static_cast<Int16>(lib.GetCardValue(c));
        --FreeCellsOpen;
        Tableau(0, i) = c;
    }

    --UndoCount;
}

} // namespace quorvel
