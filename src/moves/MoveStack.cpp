#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {

// A right-click on a covered column card: the run in the column under the
// pointer, from that card up.
void Game::MoveStack(float X, float Y)
{
    SourceCard = static_cast<Int16>(lib.PointInCardTop(RoundHalfEven(X), RoundHalfEven(Y)));
    if (SourceCard == 0 || IsJoker(SourceCard))
        return;
    MoveRun(SourceCard, GetCol(X));
}

bool Game::MoveRunFrom(Int16 head)
{
    if (!IsDeckCard(head))
        return false;
    return MoveRun(head, static_cast<Int16>(lib.GetUser4(head)));
}

// Moves the head and every card on it to the first column that takes the
// head, a king-headed run to the first empty column. The run must be in
// sequence and within the run limit. A move that cannot be made is refused
// without a word and without changing anything. column is where the run is
// looked for: the one the player clicked in, which should be the head's own.
bool Game::MoveRun(Int16 head, Int16 column)
{
    SourceCard = head;
    const int y0 = lib.GetCardY(head);

    const Int16 dest = FindPlay(head);
    if (dest == 0 || WhereIs(head).InTopRow() || !RunsCanTravel(FreeCellsOpen))
        return false;
    const bool kingHead = IsKing(lib, head);

    SourceColumn = column;
    if (SourceColumn != lib.GetUser4(head))
        ws.MsgBox("error2", MsgButtons::Ok);

    SourceRow = static_cast<Int16>(lib.GetUser3(head));
    const int n = RunLength(*this, SourceColumn, SourceRow);
    BlockCount = static_cast<Int16>(n);
    // The column looked in may be too short to hold the head's row at all;
    // then there is no run to move.
    if (n < 1 || n > RunLimit(FreeCellsOpen) || !IsRunFrom(*this, lib, SourceColumn, SourceRow))
        return false;
    BlockCards = RunCards(*this, SourceColumn, SourceRow);
    JournalMustHold(n + 1);

    for (auto card = BlockCards.rbegin(); card != BlockCards.rend(); ++card)
        lib.RemoveCard(hWnd, *card);
    TopCardsLeave(SourceColumn, n);

    // A king goes into an empty column, at its first row; any other head
    // onto the destination's top card.
    TargetColumn = dest;
    const Int16 covered = kingHead ? Int16{0} : CoverColumnTop(dest);
    const int x = kingHead ? SlotX(dest) : lib.GetCardX(covered);
    const int y = kingHead ? RowY(1) : lib.GetCardY(covered) + kRowStep;
    for (int k = 0; k < n; ++k)
        lib.DealCard(hWnd, BlockCards.at(k), x, y + kRowStep * k);
    TargetCard = n > 1 ? static_cast<Int16>(BlockCards.at(n - 2)) : (kingHead ? head : covered);
    RunArrives(dest, BlockCards);

    // A run from row 1 leaves its column empty; its head is recorded as a
    // card that did, and so is a king's, which goes into an empty column.
    const int headCounter = kingHead || SourceRow == 1 ? kLeftColumnEmpty : SourceRow;
    PostRunRecords(BlockCards, SourceColumn, SourceRow, headCounter, y0);
    return true;
}

} // namespace quorvel
