#include "moves/GamePosition.h"

#include "common/CardIdentity.h"
#include "table/Game.h"
#include "table/NumberedDeal.h"

#include <vector>

namespace quorvel {

SolverPosition SolverPositionOf(const Game& game)
{
    SolverPosition p;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= game.ColumnHeight(c); ++r)
            p.columns[c - 1].push_back(game.Tableau(r, c));
    for (int i = 1; i <= 4; ++i)
        p.freeCells[i - 1] = game.FreeCell(1, i) != 0 ? game.Tableau(0, i) : 0;
    for (int f = 1; f <= 4; ++f)
        p.foundations[f - 1] = game.Foundation(1, f);
    p.jokers = game.hand().JokersLeft();
    return p;
}

SolverPosition NumberedDealPosition(long number, int jokers)
{
    const auto deck = NumberedDealDeck(number);
    SolverPosition p;
    std::size_t next = 0;
    for (int c = 0; c < 8; ++c)
        for (int row = 0; row < (c < 4 ? 7 : 6); ++row)
            p.columns[c].push_back(deck[next++]);
    p.jokers = jokers;
    return p;
}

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
