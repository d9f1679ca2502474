/*
 * Redraws the whole table from the state that Table keeps, or, on the first paint, shuffles and
 * deals instead and draws nothing itself.
 */
#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

void Game::Paint()
{
    if (table_.TableDealt() != kSet) {
        // The first paint lays out the first game the player sees.
        Shuffle();
        Deal();
        table_.SetTableDealt(kSet);
        return;
    }

    ws.Cls();
    for (int i = 1; i <= kFreeCells; ++i) {
        if (const Int16 card = table_.FreeCellCard(i); card != 0)
            lib.DrawCard(hWnd, card, table_.FreeCell(2, i), 0);
        else
            lib.DrawSymbol(hWnd, kFreeCellSymbol, table_.FreeCell(2, i), 0);
    }
    for (int f = 1; f <= kFoundations; ++f) {
        if (const Int16 card = table_.FoundationCard(f); card != 0)
            lib.DrawCard(hWnd, card, table_.Foundation(2, f), 0);
        else
            lib.DrawSymbol(hWnd, FoundationSymbol(f), table_.Foundation(2, f), 0);
    }
    for (int c = 1; c <= kColumns; ++c) {
        // Row 1 goes first so that each later card overlaps the one before; in the other order
        // covered cards would hide the top card. A height of 0 draws nothing.
        for (int r = 1; r <= table_.ColumnHeight(c); ++r) {
            const Int16 card = table_.Tableau(r, c);
            // The corner comes from the library's record of the card, not from r and c.
            lib.DrawCard(hWnd, card, lib.GetCardX(card), lib.GetCardY(card));
        }
    }
    // WhereIs finds no place for a joker, so the library's disabled flag decides whether it is
    // drawn.
    if (lib.IsCardDisabled(kJoker1) != kSet)
        lib.DealCard(hWnd, kJoker1, JokerX(table_.ColumnGap(), kJoker1), kJokerPaintY);
    if (lib.IsCardDisabled(kJoker2) != kSet)
        lib.DealCard(hWnd, kJoker2, JokerX(table_.ColumnGap(), kJoker2), kJokerPaintY);
}

} // namespace quorvel
