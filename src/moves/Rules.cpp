/*
 * Reads card values and colours through the library and cards from the table, then leaves the
 * verdict to the plain-value rules.
 */
#include "moves/Rules.h"

#include "table/Table.h"

namespace quorvel {

bool BuildsOn(const CardLibrary& lib, int card, int onto)
{
    return RankBuildsOn(lib.GetCardValue(card), lib.GetCardValue(onto))
        && ColourBuildsOn(lib.GetCardColor(card), lib.GetCardColor(onto));
}

bool IsKing(const CardLibrary& lib, int card) { return IsKingRank(lib.GetCardValue(card)); }

bool IsRunFrom(const Table& table, const CardLibrary& lib, int column, int row)
{
    // With height 7 and row 5, tests 6 on 5, then 7 on 6. A row at or past the top tests nothing
    // and passes, so callers check the length themselves.
    for (int r = row; r < table.ColumnHeight(column); ++r) {
        if (!BuildsOn(lib, table.Tableau(r + 1, column), table.Tableau(r, column)))
            return false;
    }
    return true;
}

bool EmptyColumnTakes(const CardLibrary& lib, int card, bool jokerHeld)
{
    return jokerHeld || EmptyColumnTakesRank(lib.GetCardValue(card), false);
}

bool RunGoesOnto(const CardLibrary& lib, int head, int onto, bool jokerHeld)
{
    // The 2 decides nothing: with false passed for the joker, the answer is BuildsOn's alone.
    return jokerHeld || StackGoesOnto(2, BuildsOn(lib, head, onto), false);
}

} // namespace quorvel
