#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {

// A right-click plays the free card under the pointer to the first place
// that takes it: its foundation; for a king, the first empty column; the
// first column it builds on; for a column card, the first empty free cell.
// Without a free card under the pointer the click is for the run there.
// When nothing takes the card, nothing happens and nothing is said.
void Game::RightButtonDown(float x, float y)
{
    SourceCard = static_cast<Int16>(lib.PointInFreeCard(RoundHalfEven(x), RoundHalfEven(y)));
    if (SourceCard == 0) {
        MoveStack(x, y);
        return;
    }
    // A joker has no rank or suit to play by; it is only ever taken up.
    if (SourceCard == kJoker1 || SourceCard == kJoker2)
        return;

    int value = lib.GetCardValue(SourceCard);
    int suit = lib.GetCardSuit(SourceCard);
    int cardY = lib.GetCardY(SourceCard);
    SourceColumn = GetCol(x);

    if (IsNextOnFoundation(value, Foundation(1, suit))) {
        PlayToFoundation(x, y);
        return;
    }
    if (value == kKing) {
        for (Int16 t = 1; t <= 8; ++t) {
            if (ColumnHeight(t) == 0) {
                PlayToEmptyColumn(t);
                return;
            }
        }
    }
    Int16 col = FindPlay(SourceCard);
    if (col != 0) {
        PlayCard(col, SourceCard);
        return;
    }
    // A free-cell card that fits nowhere stays where it is.
    if (cardY != 0 && FreeCellsOpen != 0)
        PlayToFreeCell();
}

void Game::PlayToFoundation(float x, float y)
{
    Int16 card = SourceCard;
    int suit = lib.GetCardSuit(card);
    FoundationTakes(suit, lib.GetCardValue(card), card);
    MoveCardTo(card, Foundation(2, suit), 0);

    const bool fromFreeCell = y < kTopRowHeight;
    CardLeaves(card, fromFreeCell, fromFreeCell ? GetCol(x) : SourceColumn);
    // The win test may run the celebration, which lets other events (a new
    // deal among them) run before it returns: nothing may follow it.
    Finale();
}

void Game::PlayToEmptyColumn(Int16 t)
{
    Int16 king = SourceCard;
    TargetColumn = t;
    const bool fromFreeCell = lib.GetCardY(king) == 0;
    ColumnTakes(t, king);
    MoveCardTo(king, SlotX(t), RowY(1));
    CardLeaves(king, fromFreeCell, SourceColumn);
}

// The card keeps its row and column fields: a free-cell card still names the
// column it came from.
void Game::PlayToFreeCell()
{
    Int16 card = SourceCard;
    Int16 i = 1;
    while (FreeCell(1, i) != 0)
        ++i;
    SourceColumn = static_cast<Int16>(lib.GetUser4(card));
    FreeCellTakes(i, card);
    MoveCardTo(card, FreeCell(2, i), 0);
    CardLeaves(card, false, SourceColumn);
}

} // namespace quorvel
