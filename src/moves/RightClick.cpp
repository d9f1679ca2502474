#include "moves/ColumnRecord.h"
#include "table/Game.h"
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

    if (value - Foundation(1, suit) == 1) {
        PlayToFoundation(x, y);
        return;
    }
    if (value == 13) {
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

// A played card leaves free cell or column `from`, and one journal record
// says which, so that Undo can put it back there.
void Game::CardLeaves(Int16 card, bool fromFreeCell, Int16 from)
{
    if (fromFreeCell) {
        PostToUndo(card, from, 0);
        FreeCell(1, from) = 0;
        ++FreeCellsOpen;
    } else {
        PostToUndo(card, from, ColumnRecordCounter(ColumnHeight(from) - 1));
        TopCardLeaves(from);
    }
}

// One card has left the top of column c: the column is a card shorter, and
// the card it uncovered, if any, may be picked up again.
void Game::TopCardLeaves(Int16 c)
{
    ColumnHeight(c) = static_cast<Int16>(ColumnHeight(c) - 1);
    if (ColumnHeight(c) > 0)
        lib.AdjustCardBlocked(Tableau(ColumnHeight(c), c), kClear);
}

void Game::PlayToFoundation(float x, float y)
{
    Int16 card = SourceCard;
    int suit = lib.GetCardSuit(card);
    lib.RemoveCard(hWnd, card);
    lib.DealCard(hWnd, card, Foundation(2, suit), 0);
    Foundation(1, suit) = static_cast<Int16>(lib.GetCardValue(card));
    Tableau(0, suit + 4) = card;
    // Nothing leaves a foundation but through Undo.
    lib.AdjustCardBlocked(card, kSet);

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
    ColumnHeight(t) = 1;
    lib.SetUser3(king, 1);
    lib.SetUser4(king, t);
    Tableau(1, t) = king;
    int fromY = lib.GetCardY(king);
    lib.RemoveCard(hWnd, king);
    lib.DealCard(hWnd, king, SlotX(t), RowY(1));

    CardLeaves(king, fromY == 0, SourceColumn);
}

// The card keeps its row and column fields: a free-cell card still names the
// column it came from.
void Game::PlayToFreeCell()
{
    Int16 card = SourceCard;
    Int16 i = 1;
    while (FreeCell(1, i) != 0)
        ++i;
    Int16 c = static_cast<Int16>(lib.GetUser4(card));
    SourceColumn = c;
    lib.RemoveCard(hWnd, card);
    lib.DealCard(hWnd, card, FreeCell(2, i), 0);
    PostToUndo(card, c, ColumnRecordCounter(ColumnHeight(c) - 1));
    FreeCell(1, i) = static_cast<Int16>(lib.GetCardValue(card));
    Tableau(0, i) = card;
    --FreeCellsOpen;
    TopCardLeaves(c);
}

} // namespace quorvel
