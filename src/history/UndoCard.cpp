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
        TopCardsLeave(SourceColumn);
    } else if (lib.GetCardX(c) < Foundation(2, 1)) {
        FreeCellEmpties(GetCol(lib.GetCardX(c)));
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

    // Back where the record says it came from, on the fixed pitch.
    if (CameFromFreeCell(r)) {
        Int16 i = r.arrayid;
        MoveCardTo(c, SlotX(i), 0);
        FreeCellTakes(i, c);
    } else {
        Int16 k = r.arrayid;
        int y = RowY(1);
        if (!LeftColumnEmpty(r)) {
            // The card goes back one row above the cards its move left behind.
            TargetCard = Tableau(ColumnHeight(k), k);
            lib.AdjustCardBlocked(TargetCard, kSet);
            y = RowY(CardsLeft(r) + 1);
        }
        MoveCardTo(c, SlotX(k), y);
        ColumnTakes(k, c);
    }

    --UndoCount;
}

} // namespace quorvel
