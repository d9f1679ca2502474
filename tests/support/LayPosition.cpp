/*
 * Builds a whole table from a Position by putting the cards into the card library and writing the
 * game's own arrays to match. The two smaller functions touch only the library, so LayPosition
 * follows each with the tableau, height or foundation entries that describe the same cards. It
 * first clears what the last position left, then lays free cells, foundations, columns and jokers.
 */
#include "support/LayPosition.h"

#include "cardlib/TableSurface.h"
#include "support/Cards.h"
#include "support/StateAccess.h"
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
        // Only the last card stays unblocked: of three cards, rows 1 and 2 get kSet and row 3 gets
        // kClear.
        lib.AdjustCardBlocked(card, r < n ? kSet : kClear);
    }
}

void LayFoundationCards(CardLibrary& lib, HWnd table, int foundation, const std::vector<int>& cards)
{
    for (int card : cards) {
        // The foundations follow the four free cells in the top row, so foundation 1 is at slot 5
        // and foundation 4 at slot 8.
        lib.DealCard(table, card, SlotX(foundation + 4), 0);
        lib.AdjustCardBlocked(card, kSet);
    }
}

void LayPosition(Game& g, CardLibrary& lib, const Position& p)
{
    TableSurface& surface = *g.window();
    // Checked before anything is cleared, so a failure here leaves the game's state as it was.
    if (lib.InitializeDeck(&surface) == 0)
        throw std::runtime_error("card library not ready");
    Table& table = g.table();
    table.PlaceSlots();
    table.SetColumnGap(kColumnGap);
    table.SetTableDealt(kSet);
    // The columns, cells and foundations are written as they are laid, with
    // no call to the game's library: laying neither counts nor fails.
    auto& freeCell = StateAccess::FreeCell(g);
    auto& foundation = StateAccess::Foundation(g);
    auto& tableau = StateAccess::Tableau(g);
    auto& columnHeight = StateAccess::ColumnHeight(g);
    g.hand().EndHold();

    // Nothing of an earlier position may show through the new one.
    for (int card = 1; card <= kDeckSize; ++card)
        lib.RemoveCard(&surface, card);
    lib.RemoveCard(&surface, kJoker1);
    lib.RemoveCard(&surface, kJoker2);
    lib.SetDefaultValues();
    surface.Clear();
    g.journal().Clear();
    g.hand().DropJokers();

    for (int i = 1; i <= kFreeCells; ++i) {
        const std::string& name = p.freeCells[i - 1];
        if (name.empty()) {
            lib.DrawSymbol(&surface, kFreeCellSymbol, table.FreeCell(2, i), 0);
            // The zero marks the cell empty; PositionOf and SolverTableOf test it before they read
            // row 0 of the tableau.
            freeCell(1, i) = 0;
            continue;
        }
        int card = Card(name);
        lib.DealCard(&surface, card, table.FreeCell(2, i), 0);
        // The cell keeps the card's value while row 0 of the tableau keeps its id, which for 8D is
        // 21.
        freeCell(1, i) = static_cast<Int16>(lib.GetCardValue(card));
        tableau(0, i) = static_cast<Int16>(card);
    }
    for (int f = 1; f <= kFoundations; ++f) {
        int top = p.foundations[f - 1];
        foundation(1, f) = static_cast<Int16>(top);
        if (top == 0) {
            lib.DrawSymbol(&surface, FoundationSymbol(f), table.Foundation(2, f), 0);
            continue;
        }
        // A top of 3 on foundation 2 becomes ids 14, 15 and 16, laid ace first so that the 3 ends
        // on top.
        std::vector<int> cards;
        for (int v = 1; v <= top; ++v)
            cards.push_back(CardOf(f, v));
        LayFoundationCards(lib, &surface, f, cards);
        tableau(0, kFreeCells + f) = static_cast<Int16>(cards.back());
    }
    for (int c = 1; c <= kColumns; ++c) {
        std::vector<int> cards;
        for (const std::string& name : p.columns[c - 1])
            cards.push_back(Card(name));
        LayColumnCards(lib, &surface, c, cards);
        for (int r = 1; r <= static_cast<int>(cards.size()); ++r)
            tableau(r, c) = static_cast<Int16>(cards[r - 1]);
        // The height tells readers where the column ends, so it must agree with the rows just
        // written.
        columnHeight(c) = static_cast<Int16>(cards.size());
    }
    lib.DealCard(&surface, kJoker1, JokerX(table.ColumnGap(), kJoker1), kJokerDealY);
    lib.DealCard(&surface, kJoker2, JokerX(table.ColumnGap(), kJoker2), kJokerDealY);
}

} // namespace quorvel::testing
