/*
 * Copies the game's table, or a fresh numbered deal, into the plain position the solver works on,
 * and plays a solver line's moves on such a copy without touching the game. Places count from 1 on
 * both sides and the arrays from 0, so each access subtracts one.
 */
#include "moves/GamePosition.h"

#include "common/CardIdentity.h"
#include "table/Game.h"
#include "table/NumberedDeal.h"

#include <vector>

namespace quorvel {

SolverPosition SolverPositionOf(const Game& game)
{
    SolverPosition p;
    const Table& table = game.table();
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= table.ColumnHeight(c); ++r)
            p.columns[c - 1].push_back(table.Tableau(r, c));
    // An empty cell is copied as 0, the same value Make writes back when a card leaves a cell.
    for (int i = 1; i <= kFreeCells; ++i)
        p.freeCells[i - 1] = table.FreeCellCard(i);
    p.foundations = table.Tops();
    p.jokers = game.hand().JokersLeft();
    return p;
}

SolverPosition NumberedDealPosition(long number, int jokers)
{
    const auto deck = NumberedDealDeck(number);
    SolverPosition p;
    std::size_t next = 0;
    for (int c = 1; c <= kColumns; ++c)
        for (int row = 1; row <= DealtHeight(c); ++row)
            p.columns[c - 1].push_back(deck[next++]);
    p.jokers = jokers;
    return p;
}

// The source must be a free cell or a column, since anything else is read as a column, and that
// column must hold at least count cards. Taking 3 from a column of 7 copies rows 5 to 7 in order
// and leaves 4.
void Make(SolverPosition& p, const LineMove& m)
{
    std::vector<int> cards;
    if (m.from.kind == SolverPlace::Kind::FreeCell) {
        cards.push_back(p.freeCells[m.from.index - 1]);
        p.freeCells[m.from.index - 1] = 0;
    } else {
        auto& column = p.columns[m.from.index - 1];
        cards.assign(column.end() - m.count, column.end());
        column.resize(column.size() - m.count);
    }
    switch (m.to.kind) {
    case SolverPlace::Kind::Foundation:
        // The foundation keeps just its top rank, so the new rank replaces the old one.
        p.foundations[m.to.index - 1] = RankOf(m.card);
        break;
    case SolverPlace::Kind::FreeCell:
        p.freeCells[m.to.index - 1] = m.card;
        break;
    case SolverPlace::Kind::Column:
        p.columns[m.to.index - 1].insert(p.columns[m.to.index - 1].end(), cards.begin(), cards.end());
        break;
    }
    if (m.spendsJoker)
        --p.jokers;
}

Place PlaceOf(const SolverPlace& place)
{
    switch (place.kind) {
    case SolverPlace::Kind::Column:
        return ColumnPlace(place.index);
    case SolverPlace::Kind::FreeCell:
        return FreeCellPlace(place.index);
    case SolverPlace::Kind::Foundation:
        return FoundationPlace(place.index);
    }
    return {};
}

} // namespace quorvel
