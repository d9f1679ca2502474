#include "support/LayPosition.h"

#include "cardlib/TableSurface.h"
#include "support/Cards.h"
#include "table/Geometry.h"

#include <stdexcept>

namespace quorvel::testing {

void LayColumnCards(CardLibrary& lib, HWnd table, int column, const std::vector<int>& cards)
{
    const int n = static_cast<int>(cards.size());
    for (int r = 1; r <= n; ++r) {
        const int card = cards[r - 1];
        lib.DealCard(table, card, SlotX(column), RowY(r));
        lib.SetUser3(card, r);
        lib.SetUser4(card, column);
        lib.AdjustCardBlocked(card, r < n ? kSet : kClear);
    }
}

void LayFoundationCards(CardLibrary& lib, HWnd table, int foundation, const std::vector<int>& cards)
{
    for (int card : cards) {
        lib.DealCard(table, card, SlotX(foundation + 4), 0);
        lib.AdjustCardBlocked(card, kSet);
    }
}

void LayPosition(Game& g, CardLibrary& lib, const Position& p)
{
    TableSurface& surface = *g.window();
    if (lib.InitializeDeck(&surface) == 0)
        throw std::runtime_error("card library not ready");
    for (int i = 1; i <= 4; ++i) {
        g.FreeCell(2, i) = static_cast<Int16>(SlotX(i));
        g.Foundation(2, i) = static_cast<Int16>(SlotX(i + 4));
    }
    g.ColumnGap = kColumnGap;
    g.TableDealt = kSet;
    g.hand().EndHold();

    // Nothing of an earlier position may show through the new one.
    for (int card = 1; card <= 52; ++card)
        lib.RemoveCard(&surface, card);
    lib.RemoveCard(&surface, kJoker1);
    lib.RemoveCard(&surface, kJoker2);
    lib.SetDefaultValues();
    surface.Clear();
    g.journal().Clear();
    g.hand().DropJokers();

    g.FreeCellsOpen = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::string& name = p.freeCells[i - 1];
        if (name.empty()) {
            lib.DrawSymbol(&surface, kFreeCellSymbol, g.FreeCell(2, i), 0);
            g.FreeCell(1, i) = 0;
            ++g.FreeCellsOpen;
            continue;
        }
        int card = Card(name);
        lib.DealCard(&surface, card, g.FreeCell(2, i), 0);
        g.FreeCell(1, i) = static_cast<Int16>(lib.GetCardValue(card));
        g.Tableau(0, i) = static_cast<Int16>(card);
    }
    for (int f = 1; f <= 4; ++f) {
        int top = p.foundations[f - 1];
        g.Foundation(1, f) = static_cast<Int16>(top);
        if (top == 0) {
            lib.DrawSymbol(&surface, FoundationSymbol(f), g.Foundation(2, f), 0);
            continue;
        }
        std::vector<int> cards;
        for (int v = 1; v <= top; ++v)
            cards.push_back(13 * (f - 1) + v);
        LayFoundationCards(lib, &surface, f, cards);
        g.Tableau(0, 4 + f) = static_cast<Int16>(cards.back());
    }
    for (int c = 1; c <= 8; ++c) {
        std::vector<int> cards;
        for (const std::string& name : p.columns[c - 1])
            cards.push_back(Card(name));
        LayColumnCards(lib, &surface, c, cards);
        for (int r = 1; r <= static_cast<int>(cards.size()); ++r)
            g.Tableau(r, c) = static_cast<Int16>(cards[r - 1]);
        g.ColumnHeight(c) = static_cast<Int16>(cards.size());
    }
    lib.DealCard(&surface, kJoker1, JokerX(g.ColumnGap, kJoker1), kJokerDealY);
    lib.DealCard(&surface, kJoker2, JokerX(g.ColumnGap, kJoker2), kJokerDealY);
}

} // namespace quorvel::testing
