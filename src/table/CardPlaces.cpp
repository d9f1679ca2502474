#include "table/Table.h"

#include "table/Geometry.h"

namespace quorvel {

// The one answer to where a card goes: a free cell's or a foundation's slot
// in the top row; in a column one row below the card it covers, at that
// card's own x, or row 1 of an empty column on the slot pitch. Moves, Undo,
// the keys' carry and the marks drawn over the table all ask here.
TablePoint Table::LandingOn(Place place) const
{
    switch (place.kind) {
    case Place::Kind::Nowhere:
        break;
    case Place::Kind::FreeCell:
        return {freeCell_(2, place.index), 0};
    case Place::Kind::Foundation:
        return {foundation_(2, place.index), 0};
    case Place::Kind::Column:
        return LandingOnto(TopCard(place.index), static_cast<Int16>(place.index));
    }
    throw RuntimeError(kSubscriptOutOfRange);
}

TablePoint Table::LandingOnto(Int16 covered, Int16 column) const
{
    if (covered == 0)
        return BackTo(ColumnPlace(column), 1);
    return {lib_.GetCardX(covered), lib_.GetCardY(covered) + kRowStep};
}

// Each card of a run lies one row below the card it covers.
TablePoint Table::RunLanding(TablePoint head, int k) { return {head.x, head.y + kRowStep * k}; }

// Undo knows the row a card goes back to from its record, not from the card
// it will cover: on the fixed pitch, as every placement into an empty column
// is.
TablePoint Table::BackTo(Place place, int row) const
{
    if (place.IsFreeCell())
        return {SlotX(place.index), 0};
    if (place.IsColumn())
        return {SlotX(place.index), RowY(row)};
    throw RuntimeError(kSubscriptOutOfRange);
}

// Cards have left the top of a column, one or a whole run: it is that much
// shorter, and the card they uncovered, if any, may be picked up again. An
// emptied column frees nothing: the entry below its row 1 is no card of the
// column.
void Table::TopCardsLeave(Int16 column, int count)
{
    columnHeight_(column) = static_cast<Int16>(columnHeight_(column) - count);
    if (columnHeight_(column) > 0)
        lib_.AdjustCardBlocked(tableau_(columnHeight_(column), column), kClear);
}

// An emptied free cell keeps its row-0 entry; only its value says it is empty.
void Table::FreeCellEmpties(Int16 cell) { freeCell_(1, cell) = 0; }

// A card in a free cell keeps the row and column fields it last had in the
// tableau.
void Table::FreeCellTakes(Int16 cell, Int16 card)
{
    freeCell_(1, cell) = static_cast<Int16>(lib_.GetCardValue(card));
    tableau_(0, cell) = card;
}

// Blocked, so it can never be picked up or played from the foundation again;
// only Undo takes it back.
void Table::FoundationTakes(int suit, int value, Int16 card)
{
    foundation_(1, suit) = static_cast<Int16>(value);
    tableau_(0, kFreeCells + suit) = card;
    lib_.AdjustCardBlocked(card, kSet);
}

// The foundation's top card is taken back: the one below it is the top card
// again, and the card taken is free to move once more.
void Table::FoundationGivesUp(Int16 foundation, Int16 card)
{
    const int value = lib_.GetCardValue(card);
    if (value == kAce) {
        // The ace's row-0 entry stays; an empty foundation's entry means nothing.
        foundation_(1, foundation) = 0;
    } else {
        foundation_(1, foundation) = static_cast<Int16>(value - 1);
        tableau_(0, kFreeCells + foundation) = static_cast<Int16>(NextLowerOfSuit(card));
    }
    lib_.AdjustCardBlocked(card, kClear);
}

// The card becomes the column's new top card, and its row and column fields
// say so. The deal lays every column this way too.
void Table::ColumnTakes(Int16 column, Int16 card)
{
    columnHeight_(column) = static_cast<Int16>(columnHeight_(column) + 1);
    tableau_(columnHeight_(column), column) = card;
    lib_.SetUser3(card, columnHeight_(column));
    lib_.SetUser4(card, column);
}

// A card or a run is about to be laid on the column's top card, which is
// then covered and may no longer be picked up by itself. An empty column has
// no top card to cover: 0.
Int16 Table::CoverColumnTop(Int16 column)
{
    const Int16 top = TopCard(column);
    if (top != 0)
        lib_.AdjustCardBlocked(top, kSet);
    return top;
}

// A run has arrived in a column, head first. Every card of it but the last
// lies under another and stays blocked; the last is the column's free top
// card.
void Table::RunArrives(Int16 column, const std::vector<std::int32_t>& cards)
{
    for (std::int32_t card : cards)
        ColumnTakes(column, static_cast<Int16>(card));
    lib_.AdjustCardBlocked(cards.back(), kClear);
}

void Table::MoveCardTo(Int16 card, int x, int y)
{
    lib_.RemoveCard(hWnd_, card);
    lib_.DealCard(hWnd_, card, x, y);
}

} // namespace quorvel
