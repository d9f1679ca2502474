#pragma once

#include "cardlib/CardLibrary.h"
#include "common/CardIdentity.h"
#include "table/CheckedArray.h"
#include "table/Place.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quorvel {

class Random;

namespace testing {
class StateAccess;
}

// Cards dealt to each column: seven to the first four, six to the rest.
constexpr int DealtHeight(int column) { return column <= 4 ? 7 : 6; }

// The four foundations' top ranks in suit order, clubs first, 0 for an
// empty one.
using FoundationTops = std::array<int, kFoundations>;

// The table's state: the deck, the deal's number, the columns, the free
// cells and the foundations, and the slots' places; and the bookkeeping of a
// card or a run leaving one place and arriving at another, which keeps the
// card library's records of each card (its row and column fields, blocked)
// in step with them. Every move, Undo and the deal change the table through
// these calls alone; the rest read it through the const view, which says
// where every card lies: nothing reads a card's place back from the
// library's records.
class Table {
public:
    Table(CardLibrary& lib, HWnd hWnd) : lib_(lib), hWnd_(hWnd) {}

    // ---- the deck ----------------------------------------------------------------
    Int16 Deck(int i) const { return deck_(i); }
    // The number of the deal Deck holds (1..1,000,000, the numbering players
    // share), 0 for a deck shuffled here. Redeal lays the same deal again, so
    // it keeps the number; only Shuffle and a numbered deal change it.
    long DealNumber() const { return dealNumber_; }
    // The deck in order, as at start-up; the deal's number stays.
    void OrderDeck();
    // The deck of a numbered deal (number 0: a deck of no number).
    void SetDeck(const std::array<int, kDeckSize>& cards, long number);
    // Ten passes of swaps, each card with one drawn at random: a deck of no
    // number.
    void Shuffle(Random& rnd);

    // ---- the slots ---------------------------------------------------------------
    // Row 1: value of the top card (foundation) or of the card held (free
    // cell), 0 when empty. Row 2: the slot's x, set once at start-up.
    Int16 Foundation(int row, int f) const { return foundation_(row, f); }
    Int16 FreeCell(int row, int i) const { return freeCell_(row, i); }
    // The empty free cells, as the free cells say.
    Int16 FreeCellsOpen() const;
    // The slots on the fixed pitch, free cells left of the foundations.
    void PlaceSlots();
    Int16 ColumnGap() const { return columnGap_; }
    void SetColumnGap(int gap) { columnGap_ = static_cast<Int16>(gap); }
    // The first paint deals the first game.
    Int16 TableDealt() const { return tableDealt_; }
    void SetTableDealt(Int16 flag) { tableDealt_ = flag; }

    // ---- the columns -------------------------------------------------------------
    // Rows 1..ColumnHeight(c) hold column c, row 1 first. Row 0 holds the
    // free-cell cards (columns 1..4) and the foundations' top cards (5..8),
    // each meant only while its slot's value says it holds one. 52 rows, so
    // no column can ever run out of room.
    Int16 Tableau(int row, int column) const { return tableau_(row, column); }
    Int16 ColumnHeight(int column) const { return columnHeight_(column); }

    // ---- where the cards are -----------------------------------------------------
    // Where the card lies now: a free cell, a foundation or a column, or
    // nowhere for a joker and for an id that is no card of the deck.
    Place WhereIs(Int16 card) const;
    // The card's row in its column, 1 nearest the top row; 0 for a card in
    // no column.
    int RowOf(Int16 card) const;
    // A column's top card, a free cell's card, a foundation's top card; 0
    // for an empty one.
    Int16 TopCard(int column) const;
    Int16 FreeCellCard(int cell) const;
    Int16 FoundationCard(int foundation) const;
    FoundationTops Tops() const;
    // A card may be picked up by itself: a column's top card or a free
    // cell's card. A covered card and a foundation's never are.
    bool IsFree(Int16 card) const;
    // The first empty column from the left, 0 when none is: where a king
    // goes. The first empty free cell from the left, 0 when none is.
    int FirstEmptyColumn() const;
    int FirstEmptyFreeCell() const;
    // The run from a column's card: that card and every card on it, head
    // first.
    std::vector<std::int32_t> RunCards(int column, int row) const;

    // ---- where a card lands (table/CardPlaces.cpp) ---------------------------
    // Where a card goes on place, its top-left corner: a slot, the first row
    // of an empty column, or one row below a column's top card.
    TablePoint LandingOn(Place place) const;
    // Where a card goes on column when it covers the card covered there (0
    // for none: the column is empty).
    TablePoint LandingOnto(Int16 covered, Int16 column) const;
    // Where the card k rows above a run's head lands, the head landing at
    // head.
    static TablePoint RunLanding(TablePoint head, int k);
    // Where Undo puts a card back: on the fixed pitch, at the row its record
    // names, or in its free cell's slot.
    TablePoint BackTo(Place place, int row) const;

    // ---- the bookkeeping (table/CardPlaces.cpp) ------------------------------
    // A card or a run leaving its place or arriving at another: the steps
    // every move, Undo and the deal share.
    void TopCardsLeave(Int16 column, int count = 1);
    void FreeCellEmpties(Int16 cell);
    void FreeCellTakes(Int16 cell, Int16 card);
    void FoundationTakes(int suit, int value, Int16 card);
    void FoundationGivesUp(Int16 foundation, Int16 card);
    void FoundationEmpties(Int16 foundation) { foundation_(1, foundation) = 0; }
    void ColumnTakes(Int16 column, Int16 card);
    void ColumnEmpties(Int16 column) { columnHeight_(column) = 0; }
    Int16 CoverColumnTop(Int16 column);
    void RunArrives(Int16 column, const std::vector<std::int32_t>& cards);
    // Every completed move draws its card at the destination this way, and
    // the library then records it there.
    void MoveCardTo(Int16 card, int x, int y);
    void MoveCardTo(Int16 card, TablePoint at) { MoveCardTo(card, at.x, at.y); }

private:
    friend class testing::StateAccess;

    CardLibrary& lib_;
    HWnd hWnd_;
    CheckedArray<Int16, 1, kDeckSize> deck_;
    long dealNumber_ = 0;
    CheckedArray2D<Int16, 1, 2, 1, kFoundations> foundation_;
    CheckedArray2D<Int16, 1, 2, 1, kFreeCells> freeCell_;
    CheckedArray2D<Int16, 0, kDeckSize, 1, kColumns> tableau_;
    CheckedArray<Int16, 1, kColumns> columnHeight_;
    Int16 columnGap_ = 0;
    Int16 tableDealt_ = 0;
};

} // namespace quorvel
