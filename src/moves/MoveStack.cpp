#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {

// A right-click on a covered column card moves it and every card on it to
// the first column that takes the head, a king-headed run to the first empty
// column. The run must be in sequence and within the run limit. A move that
// cannot be made is refused without a word and without changing anything.
void Game::MoveStack(float X, float Y)
{
    SourceCard = static_cast<Int16>(lib.PointInCardTop(RoundHalfEven(X), RoundHalfEven(Y)));
    if (SourceCard == 0 || SourceCard == kJoker1 || SourceCard == kJoker2)
        return;
    int y0 = lib.GetCardY(SourceCard);

    Int16 dest = FindPlay(SourceCard);
    if (dest == 0 || Y < kTopRowHeight || FreeCellsOpen == 0)
        return;
    bool kingHead = IsKing(lib, SourceCard);

    SourceColumn = GetCol(X);
    if (SourceColumn != lib.GetUser4(SourceCard))
        ws.MsgBox("error2", MsgButtons::Ok);

    SourceRow = static_cast<Int16>(lib.GetUser3(SourceCard));
    int n = ColumnHeight(SourceColumn) - SourceRow + 1;
    BlockCount = static_cast<Int16>(n);
    // The column found from the pointer may be too short to hold the head's
    // row at all; then there is no run to move.
    if (n < 1 || n > RunLimit(FreeCellsOpen) || !IsRunFrom(*this, lib, SourceColumn, SourceRow))
        return;

    BlockCards.clear();
    for (int r = SourceRow; r <= ColumnHeight(SourceColumn); ++r)
        BlockCards.push_back(Tableau(r, SourceColumn));
    for (int r = ColumnHeight(SourceColumn); r >= SourceRow; --r)
        lib.RemoveCard(hWnd, Tableau(r, SourceColumn));
    TopCardsLeave(SourceColumn, n);
    // A run from row 1 leaves its column empty; its head is recorded as a
    // card that did, and so is a king's, which goes into an empty column.
    const bool headToRowOne = kingHead || SourceRow == 1;

    TargetColumn = dest;
    for (int k = 1; k <= n; ++k) {
        Int16 card = static_cast<Int16>(BlockCards.at(k - 1));
        bool kingIntoEmpty = k == 1 && kingHead;
        // A king goes into an empty column, so it lies on nothing; blocking
        // it here is undone below when it is the run's last card.
        TargetCard = kingIntoEmpty ? card : Tableau(ColumnHeight(dest), dest);
        lib.AdjustCardBlocked(TargetCard, kSet);
        ColumnTakes(dest, card);
        if (kingIntoEmpty)
            lib.DealCard(hWnd, card, SlotX(dest), RowY(1));
        else
            lib.DealCard(hWnd, card, lib.GetCardX(TargetCard), lib.GetCardY(TargetCard) + kRowStep);
        const int row = k == 1 && headToRowOne ? kLeftColumnEmpty : SourceRow + k - 1;
        PostToUndo(StackCardRecord(card, SourceColumn, row));
    }
    lib.AdjustCardBlocked(BlockCards.at(n - 1), kClear);

    // The header comes last, so Undo reads it first and knows how many card
    // records lie below it.
    PostToUndo(StackHeader(n, y0));
}

} // namespace quorvel
