#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// A card has left free cell or column `from`; one journal record says which,
// so that Undo can put it back there. The record is posted last: when the
// journal is full, the move it could not record is still whole on the table,
// and the apology's recovery takes back the move before it.
void Game::CardLeaves(Int16 card, bool fromFreeCell, Int16 from)
{
    if (fromFreeCell) {
        FreeCellEmpties(from);
        PostToUndo(FreeCellRecord(card, from));
    } else {
        TopCardsLeave(from);
        PostToUndo(ColumnRecord(card, from, ColumnHeight(from)));
    }
}

// Cards have left the top of a column: it is that much shorter, and the card
// they uncovered, if any, may be picked up again. An emptied column frees
// nothing: the entry below its row 1 is no card of the column.
void Game::TopCardsLeave(Int16 column, int count)
{
    ColumnHeight(column) = static_cast<Int16>(ColumnHeight(column) - count);
    if (ColumnHeight(column) > 0)
        lib.AdjustCardBlocked(Tableau(ColumnHeight(column), column), kClear);
}

// An emptied free cell keeps its row-0 entry; only its value says it is empty.
void Game::FreeCellEmpties(Int16 cell)
{
    FreeCell(1, cell) = 0;
    ++FreeCellsOpen;
}

// A card in a free cell keeps the row and column fields it last had in the
// tableau.
void Game::FreeCellTakes(Int16 cell, Int16 card)
{
    FreeCell(1, cell) = static_cast<Int16>(lib.GetCardValue(card));
    Tableau(0, cell) = card;
    --FreeCellsOpen;
}

// Blocked, so it can never be picked up or played from the foundation again;
// only Undo takes it back.
void Game::FoundationTakes(int suit, int value, Int16 card)
{
    Foundation(1, suit) = static_cast<Int16>(value);
    Tableau(0, 4 + suit) = card;
    lib.AdjustCardBlocked(card, kSet);
}

// The card becomes the column's new top card, and its row and column fields
// say so.
void Game::ColumnTakes(Int16 column, Int16 card)
{
    ColumnHeight(column) = static_cast<Int16>(ColumnHeight(column) + 1);
    Tableau(ColumnHeight(column), column) = card;
    lib.SetUser3(card, ColumnHeight(column));
    lib.SetUser4(card, column);
}

// Onto the column's top card, which it now covers, one row lower and at that
// card's own x.
void Game::LayOnColumnTop(Int16 column, Int16 card)
{
    TargetCard = Tableau(ColumnHeight(column), column);
    TargetColumn = column;
    lib.AdjustCardBlocked(TargetCard, kSet);
    ColumnTakes(column, card);
    MoveCardTo(card, lib.GetCardX(TargetCard), lib.GetCardY(TargetCard) + kRowStep);
}

// Every completed move draws its card at the destination this way, and the
// library then records it there.
void Game::MoveCardTo(Int16 card, int x, int y)
{
    lib.RemoveCard(hWnd, card);
    lib.DealCard(hWnd, card, x, y);
}

} // namespace quorvel
