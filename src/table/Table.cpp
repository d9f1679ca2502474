#include "table/Table.h"

#include "table/Geometry.h"
#include "table/Random.h"

namespace quorvel {

// ---- the deck ------------------------------------------------------------------

void Table::OrderDeck()
{
    for (int i = 1; i <= kDeckSize; ++i)
        deck_(i) = static_cast<Int16>(i);
}

void Table::SetDeck(const std::array<int, kDeckSize>& cards, long number)
{
    for (int i = 1; i <= kDeckSize; ++i)
        deck_(i) = static_cast<Int16>(cards[i - 1]);
    dealNumber_ = number;
}

void Table::Shuffle(Random& rnd)
{
    dealNumber_ = 0;
    rnd.Randomize();
    for (int pass = 0; pass < 10; ++pass) {
        for (int j = 1; j <= kDeckSize; ++j) {
            const int k = static_cast<int>(kDeckSize * rnd.Rnd()) + 1;
            const Int16 held = deck_(j);
            deck_(j) = deck_(k);
            deck_(k) = held;
        }
    }
}

// ---- the slots -----------------------------------------------------------------

void Table::PlaceSlots()
{
    for (int i = 1; i <= kFreeCells; ++i)
        freeCell_(2, i) = static_cast<Int16>(SlotX(i));
    for (int f = 1; f <= kFoundations; ++f)
        foundation_(2, f) = static_cast<Int16>(SlotX(kFreeCells + f));
}

Int16 Table::FreeCellsOpen() const
{
    int open = 0;
    for (int i = 1; i <= kFreeCells; ++i) {
        if (freeCell_(1, i) == 0)
            ++open;
    }
    return static_cast<Int16>(open);
}

// ---- where the cards are -------------------------------------------------------

// A foundation holds its suit from the ace up to its top card, so a card is
// on its foundation when its rank is no higher than the top's.
Place Table::WhereIs(Int16 card) const
{
    if (!IsDeckCard(card))
        return {};
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= columnHeight_(c); ++r) {
            if (tableau_(r, c) == card)
                return ColumnPlace(c);
        }
    }
    if (const int f = SuitOf(card); RankOf(card) <= foundation_(1, f))
        return FoundationPlace(f);
    for (int i = 1; i <= kFreeCells; ++i) {
        if (FreeCellCard(i) == card)
            return FreeCellPlace(i);
    }
    return {};
}

int Table::RowOf(Int16 card) const
{
    const Place at = WhereIs(card);
    if (!at.IsColumn())
        return 0;
    for (int r = 1; r <= columnHeight_(at.index); ++r) {
        if (tableau_(r, at.index) == card)
            return r;
    }
    return 0;
}

// An empty column's top entry is a free-cell or foundation card, or nothing
// at all: never a card of the column.
Int16 Table::TopCard(int column) const
{
    const int height = columnHeight_(column);
    return height == 0 ? Int16{0} : tableau_(height, column);
}

// An emptied free cell or foundation keeps its row-0 entry; only its value
// says whether it holds a card.
Int16 Table::FreeCellCard(int cell) const { return freeCell_(1, cell) != 0 ? tableau_(0, cell) : Int16{0}; }

Int16 Table::FoundationCard(int foundation) const
{
    return foundation_(1, foundation) != 0 ? tableau_(0, kFreeCells + foundation) : Int16{0};
}

FoundationTops Table::Tops() const
{
    FoundationTops tops{};
    for (int f = 1; f <= kFoundations; ++f)
        tops[f - 1] = foundation_(1, f);
    return tops;
}

bool Table::IsFree(Int16 card) const
{
    const Place at = WhereIs(card);
    return at.IsFreeCell() || (at.IsColumn() && TopCard(at.index) == card);
}

int Table::FirstEmptyColumn() const
{
    for (int c = 1; c <= kColumns; ++c) {
        if (columnHeight_(c) == 0)
            return c;
    }
    return 0;
}

int Table::FirstEmptyFreeCell() const
{
    for (int i = 1; i <= kFreeCells; ++i) {
        if (freeCell_(1, i) == 0)
            return i;
    }
    return 0;
}

std::vector<std::int32_t> Table::RunCards(int column, int row) const
{
    std::vector<std::int32_t> cards;
    for (int r = row; r <= columnHeight_(column); ++r)
        cards.push_back(tableau_(r, column));
    return cards;
}

} // namespace quorvel
