/*
 * Redraws the whole table from the game's arrays over a cleared window; the first paint shuffles
 * and deals instead.
 */
#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

void Game::Paint()
{
    if (TableDealt != kSet) {
        // The first paint lays out the first game the player sees.
        Shuffle();
        Deal();
        // Reached only once Deal has returned, so an exception there skips it.
        TableDealt = kSet;
        return;
    }

    ws.Cls();
    for (int i = 1; i <= 4; ++i) {
        // Row 0 of Tableau holds the top row's cards: cells at 1 to 4, foundation f at 4 + f, so
        // foundation 1 at 5.
        if (FreeCell(1, i) != 0)
            lib.DrawCard(hWnd, Tableau(0, i), FreeCell(2, i), 0);
        else
            lib.DrawSymbol(hWnd, kFreeCellSymbol, FreeCell(2, i), 0);
    }
    for (int f = 1; f <= 4; ++f) {
        if (Foundation(1, f) != 0)
            lib.DrawCard(hWnd, Tableau(0, 4 + f), Foundation(2, f), 0);
        else
            lib.DrawSymbol(hWnd, FoundationSymbol(f), Foundation(2, f), 0);
    }
    for (int c = 1; c <= 8; ++c) {
        // Row 1 first, so that each card lands over the one it partly covers.
        for (int r = 1; r <= ColumnHeight(c); ++r) {
            Int16 card = Tableau(r, c);
            lib.DrawCard(hWnd, card, lib.GetCardX(card), lib.GetCardY(card));
        }
    }
    if (lib.IsCardDisabled(kJoker1) != kSet)
        lib.DealCard(hWnd, kJoker1, JokerX(ColumnGap, kJoker1), kJokerPaintY);
    if (lib.IsCardDisabled(kJoker2) != kSet)
        lib.DealCard(hWnd, kJoker2, JokerX(ColumnGap, kJoker2), kJokerPaintY);
}

} // namespace quorvel
