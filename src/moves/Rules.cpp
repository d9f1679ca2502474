#include "moves/Rules.h"

#include "table/Game.h"

namespace quorvel {

bool BuildsOn(const CardLibrary& lib, int card, int onto)
{
    return RankBuildsOn(lib.GetCardValue(card), lib.GetCardValue(onto))
        && ColourBuildsOn(lib.GetCardColor(card), lib.GetCardColor(onto));
}

bool IsKing(const CardLibrary& lib, int card) { return IsKingRank(lib.GetCardValue(card)); }

int FirstEmptyColumn(const Game& game)
{
    for (int c = 1; c <= 8; ++c) {
        if (game.ColumnHeight(c) == 0)
            return c;
    }
    return 0;
}

int FirstEmptyFreeCell(const Game& game)
{
    for (int i = 1; i <= 4; ++i) {
        if (game.FreeCell(1, i) == 0)
            return i;
    }
    return 0;
}

int RunLength(const Game& game, int column, int row) { return game.ColumnHeight(column) - row + 1; }

std::vector<std::int32_t> RunCards(const Game& game, int column, int row)
{
    std::vector<std::int32_t> cards;
    for (int r = row; r <= game.ColumnHeight(column); ++r)
        cards.push_back(game.Tableau(r, column));
    return cards;
}

bool IsRunFrom(const Game& game, const CardLibrary& lib, int column, int row)
{
    for (int r = row; r < game.ColumnHeight(column); ++r) {
        if (!BuildsOn(lib, game.Tableau(r + 1, column), game.Tableau(r, column)))
            return false;
    }
    return true;
}

bool IsMovableRun(const Game& game, const CardLibrary& lib, int column, int row)
{
    if (game.hand().JokerHeld())
        return true;
    return RunFitsThroughCells(RunLength(game, column, row), game.FreeCellsOpen) && IsRunFrom(game, lib, column, row);
}

bool EmptyColumnTakes(const CardLibrary& lib, int card, bool jokerHeld)
{
    return jokerHeld || EmptyColumnTakesRank(lib.GetCardValue(card), false);
}

bool RunGoesOnto(const CardLibrary& lib, int head, int onto, bool jokerHeld)
{
    return jokerHeld || StackGoesOnto(2, BuildsOn(lib, head, onto), false);
}

} // namespace quorvel
