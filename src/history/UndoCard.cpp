#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// Takes back one single-card move. Where the card is now comes from the card
// library (WhereIs), where it goes back to from the record.
void Game::UndoCard(UndoRecord r)
{
    Int16 c = r.card;

    // Off its present place.
    const Place now = WhereIs(c);
    const auto index = static_cast<Int16>(now.index);
    if (now.IsColumn()) {
        SourceColumn = index;
        TopCardsLeave(SourceColumn);
    } else if (now.IsFreeCell()) {
        FreeCellEmpties(index);
    } else if (now.IsFoundation()) {
        FoundationGivesUp(index, c);
    } else {
        // A joker: no move ever records one.
        throw RuntimeError(kSubscriptOutOfRange);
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
            TargetCard = CoverColumnTop(k);
            y = RowY(CardsLeft(r) + 1);
        }
        MoveCardTo(c, SlotX(k), y);
        ColumnTakes(k, c);
    }

    --UndoCount;
}

} // namespace quorvel
