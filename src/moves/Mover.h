#pragma once

#include "moves/Judge.h"
#include "table/Game.h"

#include <cstdint>
#include <vector>

namespace quorvel {

// Cards laid as every move and every Undo lays them: the card (a run's head),
// and for a run its cards, head first; where it lies and where it goes; the
// point the card (the head) is drawn at; and whether, arriving in a column,
// it covers the card on top there.
struct Laying {
    Int16 card = 0;
    std::vector<std::int32_t> run;
    Place from;
    Place to;
    TablePoint at;
    bool coversTop = true;
};

// Every move by card and place: the judge asked (moves/Judge.h), the cards
// laid through the table's bookkeeping, the records posted, the joker spent
// when the judge says the move pays with it, and the win told to the shell.
// The mouse, the keys, the hint, the demo, Send home and Redo all move cards
// through here. It keeps no state of its own: it works on the game's.
class Mover {
public:
    explicit Mover(Game& game);

    // The first place that takes a free card: its foundation; for a king, the
    // first empty column; the first column it builds on; for a column card,
    // the first empty free cell. When nothing takes it, nothing happens and
    // nothing is said.
    bool PlayFreeCard(Int16 card);
    // The run from head to the first column that takes it. column is where
    // the run is looked for: the one the player clicked in, which should be
    // the head's own.
    bool MoveRun(Int16 head, Int16 column);
    // What the press would have picked up decides: a free card goes alone, a
    // covered column card with everything on it.
    bool DropOn(Int16 card, Place place);
    // Whether a single card let go on a place may stay there, and the move if
    // it may. from is where the card lay when it was taken up.
    bool DropCardOn(Int16 card, Place from, Place to);
    // Whether the run from head may stay on a place, and the move if it may.
    // headY is the head's y before the move, for its journal header.
    bool DropRunOn(Int16 head, Place to, int headY);

    // A move made with no rule asked: the caller has asked already, or Redo
    // makes a move that was made from this very position before. Nothing is
    // changed when the journal cannot take the move's records.
    //
    // One card from a free cell or a column's top to a free cell, a
    // foundation or a column, with its one journal record.
    void MakeCardMove(Int16 card, Place from, Place to);
    // The run from head into column `to`, with the run's records; the head's
    // record takes headCounter.
    void MakeRunMove(Int16 head, Place to, int headY, int headCounter);
    // The cards laid with no rule asked and no record written: the one
    // laying that every move above and Undo share.
    void Lay(const Laying& laying);
    // Told after every move, last: a card that reached a foundation may have
    // won the game.
    void AfterMove(Place to);

    // The run a pick-up or a run's move takes from a column: its head's
    // column and row, and the cards from the head up, read as they lie now.
    void TakeFrom(Int16 head, Int16 column);

    // The first column, from the left, that takes card as a single card.
    Int16 FindPlay(Int16 card) const;

private:
    // The move the judge ruled on, paid for as it says: a card's move
    // spends the joker before it is made, a run's after.
    bool MakeCard(Int16 card, Place from, Place to, const Ruling& ruling);
    void PayForRun(const Ruling& ruling);
    void MoveCard(Int16 card, Place from, Place to);
    void LayRun(const Laying& laying);
    // The one journal record of a card that has left a free cell or the top
    // of a column.
    void PostCardRecord(Int16 card, Place from);
    // A run's records: one per card, head first, each with the column it
    // left and the row it had there, then the header.
    void PostRunRecords(const std::vector<std::int32_t>& cards, Int16 column, int headRow, int headCounter, int headY);

    Game& game;
    CardLibrary& lib;
    Table& table;
};

// Every foundation holds its king.
bool IsWon(const Game& game);

} // namespace quorvel
