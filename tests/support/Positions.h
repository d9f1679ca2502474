#pragma once

#include "support/Cards.h"
#include "support/Position.h"
#include "table/Game.h"

#include <set>
#include <sstream>
#include <string>

namespace quorvel::testing {

// Fills a position up to all 52 cards: every card it does not name (and that
// lies on no foundation) goes under the cards of fillColumn, in id order. A
// test names only the cards its case is about.
inline Position Complete(Position p, int fillColumn = 8)
{
    std::set<int> named;
    for (const auto& column : p.columns)
        for (const std::string& name : column)
            named.insert(Card(name));
    for (const std::string& name : p.freeCells)
        if (!name.empty())
            named.insert(Card(name));
    for (int f = 1; f <= 4; ++f)
        for (int v = 1; v <= p.foundations[f - 1]; ++v)
            named.insert(13 * (f - 1) + v);
    std::vector<std::string> filler;
    for (int card = 1; card <= 52; ++card)
        if (named.count(card) == 0)
            filler.push_back(CardName(card));
    auto& column = p.columns[fillColumn - 1];
    column.insert(column.begin(), filler.begin(), filler.end());
    return p;
}

// Deal number 1 of the free-cell deals players have numbered and published
// for decades (the same numbering every free-cell game shares), column by
// column from row 1 up.
inline Position PublishedDealOne()
{
    return Position::Parse("1: JD KD 2S 4C 3S 6D 6S | 2: 2D KC KS 5C TD 8S 9C | 3: 9H 9S 9D TS 4S 8D 2H"
                           " | 4: JC 5S QD QH TH QS 6H | 5: 5D AD JS 4H 8H 6C | 6: 7H QC AS AC 2C 3D"
                           " | 7: 7C KH AH 4D JH 8C | 8: 5H 3H 3C 7S 7D TC");
}

// Every card on its foundation, as the last card of a won game leaves them.
inline Position WonPosition()
{
    Position p;
    p.foundations = {13, 13, 13, 13};
    return p;
}

// The position the game's state describes: columns from Tableau and
// ColumnHeight, free cells from row 0, foundations from their values.
inline Position PositionOf(Game& g)
{
    Position p;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= g.table().ColumnHeight(c); ++r)
            p.columns[c - 1].push_back(CardName(g.table().Tableau(r, c)));
    for (int i = 1; i <= 4; ++i)
        p.freeCells[i - 1] = g.table().FreeCell(1, i) != 0 ? CardName(g.table().Tableau(0, i)) : "";
    for (int f = 1; f <= 4; ++f)
        p.foundations[f - 1] = g.table().Foundation(1, f);
    return p;
}

// One line per column, then the free cells and the foundations, for
// comparisons whose failure shows the whole table.
inline std::string Describe(const Position& p)
{
    std::ostringstream out;
    for (int c = 1; c <= 8; ++c) {
        out << "column " << c << ":";
        for (const std::string& name : p.columns[c - 1])
            out << ' ' << name;
        out << '\n';
    }
    out << "free cells:";
    for (const std::string& name : p.freeCells)
        out << ' ' << (name.empty() ? "--" : name);
    out << "\nfoundations:";
    for (int top : p.foundations)
        out << ' ' << top;
    out << '\n';
    return out.str();
}

inline std::string Describe(Game& g) { return Describe(PositionOf(g)); }

// The table a deal lays out from the game's present Deck.
inline Position DealtFrom(Game& g)
{
    Position p;
    int position = 1;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= (c <= 4 ? 7 : 6); ++r)
            p.columns[c - 1].push_back(CardName(g.table().Deck(position++)));
    return p;
}

} // namespace quorvel::testing
