#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// Where a card lies, read from where the library has it and from its column
// field: a card below the top row is in column User4 (at row User3); in the
// top row, left of the first foundation it is in a free cell, else on a
// foundation. The jokers stand apart and lie nowhere a move can take them.
Place Game::WhereIs(Int16 card) const
{
    if (IsJoker(card))
        return {};
    return PlaceAt(lib.GetCardX(card), lib.GetCardY(card), lib.GetUser4(card));
}

Place Game::PlaceAt(int x, int y, int column) const
{
    if (y != 0)
        return ColumnPlace(column);
    if (x < Foundation(2, 1))
        return FreeCellPlace(GetCol(x));
    return FoundationPlace(GetCol(x) - 4);
}

// The one answer to where a card goes: a free cell's or a foundation's slot
// in the top row; in a column one row below the card it covers, at that
// card's own x, or row 1 of an empty column on the slot pitch. Moves, the
// keys' carry and the marks drawn over the table all ask here.
TablePoint Game::LandingOn(Place place) const
{
    switch (place.kind) {
    case Place::Kind::Nowhere:
        break;
    case Place::Kind::FreeCell:
        return {FreeCell(2, place.index), 0};
    case Place::Kind::Foundation:
        return {Foundation(2, place.index), 0};
    case Place::Kind::Column: {
        const int height = ColumnHeight(place.index);
        return LandingOnto(height == 0 ? Int16{0} : Tableau(height, place.index), static_cast<Int16>(place.index));
    }
    }
    throw RuntimeError(kSubscriptOutOfRange);
}

TablePoint Game::LandingOnto(Int16 covered, Int16 column) const
{
    if (covered == 0)
        return {SlotX(column), RowY(1)};
    return {lib.GetCardX(covered), lib.GetCardY(covered) + kRowStep};
}

// A card has left a free cell or the top of a column; one journal record says
// which, so that Undo can put it back there. Like every move's records, it is
// posted after the move's bookkeeping is done.
void Game::CardLeaves(Int16 card, Place from)
{
    const auto index = static_cast<Int16>(from.index);
    if (from.IsFreeCell()) {
        FreeCellEmpties(index);
        journal_.PostToUndo(FreeCellRecord(card, index));
    } else if (from.IsColumn()) {
        TopCardsLeave(index);
        journal_.PostToUndo(ColumnRecord(card, index, ColumnHeight(index)));
    } else {
        // Only Undo takes a card off a foundation, and nothing takes a joker.
        throw RuntimeError(kSubscriptOutOfRange);
    }
}

// Cards have left the top of a column, one or a whole run: it is that much
// shorter, and the card they uncovered, if any, may be picked up again. An
// emptied column frees nothing: the entry below its row 1 is no card of the
// column.
void Game::TopCardsLeave(Int16 column, int count)
{
    ColumnHeight(column) = static_cast<Int16>(ColumnHeight(column) - count);
    if (ColumnHeight(column) > 0)
        lib.AdjustCardBlocked(Tableau(ColumnHeight(column), column), kClear);
}

// An emptied free cell keeps its row-0 entry; only its value says it is empty.
void Game::FreeCellEmpties(Int16 cell)
{
    FreeCell(1, cell) = 0;
    ++FreeCellsOpen;
}

// A card in a free cell keeps the row and column fields it last had in the
// tableau.
void Game::FreeCellTakes(Int16 cell, Int16 card)
{
    FreeCell(1, cell) = static_cast<Int16>(lib.GetCardValue(card));
    Tableau(0, cell) = card;
    --FreeCellsOpen;
}

// Blocked, so it can never be picked up or played from the foundation again;
// only Undo takes it back.
void Game::FoundationTakes(int suit, int value, Int16 card)
{
    Foundation(1, suit) = static_cast<Int16>(value);
    Tableau(0, 4 + suit) = card;
    lib.AdjustCardBlocked(card, kSet);
}

// The foundation's top card is taken back: the one below it is the top card
// again, and the card taken is free to move once more.
void Game::FoundationGivesUp(Int16 foundation, Int16 card)
{
    const int value = lib.GetCardValue(card);
    if (value == kAce) {
        // The ace's row-0 entry stays; an empty foundation's entry means nothing.
        Foundation(1, foundation) = 0;
    } else {
        Foundation(1, foundation) = static_cast<Int16>(value - 1);
        Tableau(0, 4 + foundation) = static_cast<Int16>(NextLowerOfSuit(card));
    }
    lib.AdjustCardBlocked(card, kClear);
}

// The card becomes the column's new top card, and its row and column fields
// say so. The deal lays every column this way too.
void Game::ColumnTakes(Int16 column, Int16 card)
{
    ColumnHeight(column) = static_cast<Int16>(ColumnHeight(column) + 1);
    Tableau(ColumnHeight(column), column) = card;
    lib.SetUser3(card, ColumnHeight(column));
    lib.SetUser4(card, column);
}

// A card or a run is about to be laid on the column's top card, which is
// then covered and may no longer be picked up by itself. An empty column has
// no top card to cover (its top entry is no card of it): 0.
Int16 Game::CoverColumnTop(Int16 column)
{
    if (ColumnHeight(column) == 0)
        return 0;
    const Int16 top = Tableau(ColumnHeight(column), column);
    lib.AdjustCardBlocked(top, kSet);
    return top;
}

// A run has arrived in a column, head first. Every card of it but the last
// lies under another and stays blocked; the last is the column's free top
// card.
void Game::RunArrives(Int16 column, const std::vector<std::int32_t>& cards)
{
    for (std::int32_t card : cards)
        ColumnTakes(column, static_cast<Int16>(card));
    lib.AdjustCardBlocked(cards.back(), kClear);
}

// A run's records: one per card, head first, each with the column it left and
// the row it had there (the head's Counter is given: a right-clicked run may
// record it as having left its column empty), then the header, so that Undo
// meets the header first and knows how many card records lie below it.
void Game::PostRunRecords(const std::vector<std::int32_t>& cards, Int16 column, int headRow, int headCounter,
                          int headY)
{
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const int row = k == 0 ? headCounter : headRow + static_cast<int>(k);
        journal_.PostToUndo(StackCardRecord(cards[k], column, row));
    }
    journal_.PostToUndo(StackHeader(static_cast<int>(cards.size()), headY));
}

// Every completed move draws its card at the destination this way, and the
// library then records it there.
void Game::MoveCardTo(Int16 card, int x, int y)
{
    lib.RemoveCard(hWnd, card);
    lib.DealCard(hWnd, card, x, y);
}

} // namespace quorvel
