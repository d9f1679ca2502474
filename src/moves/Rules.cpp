#include "moves/Rules.h"

#include "table/Game.h"

namespace quorvel {

bool BuildsOn(const CardLibrary& lib, int card, int onto)
{
    return lib.GetCardValue(onto) - lib.GetCardValue(card) == 1 && lib.GetCardColor(onto) != lib.GetCardColor(card);
}

bool IsKing(const CardLibrary& lib, int card) { return lib.GetCardValue(card) == kKing; }

bool IsRunFrom(const Game& game, const CardLibrary& lib, int column, int row)
{
    for (int r = row; r < game.ColumnHeight(column); ++r) {
        if (!BuildsOn(lib, game.Tableau(r + 1, column), game.Tableau(r, column)))
            return false;
    }
    return true;
}

} // namespace quorvel
