#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {

// Whether a single card let go on a place may stay there, and the move if it
// may. from is where the card lay when it was taken up.
bool Game::DropCardOn(Int16 card, Place from, Place to)
{
    const auto index = static_cast<Int16>(to.index);
    switch (to.kind) {
    case Place::Kind::Nowhere:
        return false;
    case Place::Kind::FreeCell:
        // A card already in a free cell has nothing to gain in another.
        if (from.IsFreeCell() || FreeCell(1, index) != 0)
            return false;
        break;
    case Place::Kind::Foundation: {
        const int suit = lib.GetCardSuit(card);
        if (index != suit || !IsNextOnFoundation(lib.GetCardValue(card), Foundation(1, suit)))
            return false;
        break;
    }
    case Place::Kind::Column:
        if (ColumnHeight(index) == 0) {
            if (!EmptyColumnTakes(lib, card, JokerHeld()))
                return false;
            // The joker is spent, but the move stays in the journal and can
            // be taken back; the joker stays spent. Nothing is spent on a
            // move the journal could not take.
            JournalMustHold(1);
            SpendJoker();
            break;
        }
        // A held joker changes nothing on a column's top card; it is kept for
        // a move that needs it.
        if (IsOwnColumn(from, to) || !BuildsOn(lib, card, Tableau(ColumnHeight(index), index)))
            return false;
        break;
    }
    MoveCard(card, from, to);
    return true;
}

// A move of one card, and the win test after it. The win test comes last,
// after every change is made and recorded, because the celebration lets other
// handlers (a new deal among them) run before it returns: nothing may follow
// it.
void Game::MoveCard(Int16 card, Place from, Place to)
{
    CarryCard(card, from, to);
    if (to.IsFoundation())
        Finale();
}

// One card from a free cell or a column's top to a free cell, a foundation or
// a column (onto its top card, or into it when empty), with its one journal
// record. Nothing is changed when the journal cannot take the record.
void Game::CarryCard(Int16 card, Place from, Place to)
{
    JournalMustHold(1);
    const auto index = static_cast<Int16>(to.index);
    switch (to.kind) {
    case Place::Kind::Nowhere:
        throw RuntimeError(kSubscriptOutOfRange);
    case Place::Kind::FreeCell:
        FreeCellTakes(index, card);
        MoveCardTo(card, FreeCell(2, index), 0);
        break;
    case Place::Kind::Foundation:
        FoundationTakes(index, lib.GetCardValue(card), card);
        MoveCardTo(card, Foundation(2, index), 0);
        break;
    case Place::Kind::Column:
        if (ColumnHeight(index) != 0) {
            LayOnColumnTop(index, card);
            break;
        }
        TargetColumn = index;
        ColumnTakes(index, card);
        MoveCardTo(card, SlotX(index), RowY(1));
        break;
    }
    CardLeaves(card, from);
}

} // namespace quorvel
