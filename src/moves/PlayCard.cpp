#include "moves/ColumnRecord.h"
#include "table/Game.h"
#include "table/Geometry.h"

namespace quorvel {

// Puts card, the top card of a column or a free-cell card, on the top card
// of column col, which must hold a card. Where the card comes from is read
// from where it lies.
void Game::PlayCard(Int16 col, Int16 card)
{
    SourceColumn = GetCol(lib.GetCardX(card));
    int fromY = lib.GetCardY(card);
    TargetCard = Tableau(ColumnHeight(col), col);
    TargetColumn = col;

    ColumnHeight(col) = static_cast<Int16>(ColumnHeight(col) + 1);
    lib.AdjustCardBlocked(TargetCard, kSet);
    lib.SetUser3(card, ColumnHeight(col));
    lib.SetUser4(card, col);
    lib.RemoveCard(hWnd, card);
    lib.DealCard(hWnd, card, lib.GetCardX(TargetCard), lib.GetCardY(TargetCard) + kRowStep);

    if (fromY != 0) {
        Int16 c = SourceColumn;
        TopCardLeaves(c);
        PostToUndo(card, c, ColumnRecordCounter(ColumnHeight(c)));
    } else {
        Int16 i = SourceColumn;
        FreeCell(1, i) = 0;
        ++FreeCellsOpen;
        PostToUndo(card, i, 0);
    }
    Tableau(ColumnHeight(col), col) = card;
}

} // namespace quorvel
