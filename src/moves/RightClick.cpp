#include "table/Game.h"

#include "moves/Rules.h"

namespace quorvel {

// A right-click plays the free card under the pointer; without a free card
// under the pointer the click is for the run there.
void Game::RightButtonDown(float x, float y)
{
    SourceCard = static_cast<Int16>(lib.PointInFreeCard(RoundHalfEven(x), RoundHalfEven(y)));
    if (SourceCard == 0) {
        MoveStack(x, y);
        return;
    }
    PlayFreeCard(SourceCard);
}

// The first place that takes the card: its foundation; for a king, the first
// empty column; the first column it builds on; for a column card, the first
// empty free cell. When nothing takes it, nothing happens and nothing is said.
bool Game::PlayFreeCard(Int16 card)
{
    // A joker has no rank or suit to play by; it is only ever taken up.
    if (!IsDeckCard(card))
        return false;
    // Only a free card plays: a free-cell card or a column's top card.
    const Place from = WhereIs(card);
    if (from.IsFoundation())
        return false;
    if (from.IsColumn() && Tableau(ColumnHeight(from.index), from.index) != card)
        return false;
    SourceColumn = static_cast<Int16>(from.index);

    const int suit = lib.GetCardSuit(card);
    if (IsNextOnFoundation(lib.GetCardValue(card), Foundation(1, suit))) {
        MoveCard(card, from, FoundationPlace(suit));
        return true;
    }
    if (IsKing(lib, card)) {
        if (const int t = FirstEmptyColumn(*this); t != 0) {
            MoveCard(card, from, ColumnPlace(t));
            return true;
        }
    }
    if (const Int16 col = FindPlay(card); col != 0) {
        PlayCard(col, card);
        return true;
    }
    // A free-cell card that fits nowhere stays where it is. The card keeps
    // its row and column fields: in the free cell it still names the column
    // it came from.
    if (from.IsColumn() && FreeCellsOpen != 0) {
        MoveCard(card, from, FreeCellPlace(FirstEmptyFreeCell(*this)));
        return true;
    }
    return false;
}

} // namespace quorvel
