#pragma once

#include "shell/TableAreas.h"
#include "table/Place.h"

#include <optional>

namespace quorvel {

class Celebration;
class Game;

// The keys the game plays by, whatever keyboard sends them. Column1 to
// Column8 follow one another, for the digits 1 to 8.
enum class PlayKey {
    Left,
    Right,
    Up,
    Down,
    Play,
    LiftOrDrop,
    PutBack,
    Joker,
    TopRowOrColumns,
    Column1,
    Column2,
    Column3,
    Column4,
    Column5,
    Column6,
    Column7,
    Column8,
};

constexpr PlayKey ColumnKey(int column) { return static_cast<PlayKey>(static_cast<int>(PlayKey::Column1) + column - 1); }

// The keys that take the cursor somewhere and do nothing else while nothing
// is carried: the arrows, Tab and the digits.
constexpr bool MovesTheCursor(PlayKey key)
{
    return key == PlayKey::Left || key == PlayKey::Right || key == PlayKey::Up || key == PlayKey::Down
        || key == PlayKey::TopRowOrColumns || key >= PlayKey::Column1;
}

// Play from the keyboard: a cursor on the table and the keys that move it,
// play, lift, carry and drop what is under it. Every move goes through the
// game's moves by card and place, so a move by the keys is the move the mouse
// makes, recorded and taken back alike.
//
// The cursor is always on one of the sixteen places (free cells 1-4 and
// foundations 1-4 along the top, one above each column, then the eight
// columns: the grid of shell/FocusOrder.h, which a screen reader lists in the
// same order) or on a card in a column. It never wraps: pressing toward a
// corner always finds one. A digit takes it straight to a column's top card, and
// lets what is carried go on that column; Tab takes it between a column and
// the slot above it.
class KeyboardPlay {
public:
    // The keys play while no celebration runs.
    KeyboardPlay(Game& game, const Celebration& celebration) : game_(game), celebration_(celebration) {}

    // Answers a key. The first key shows the cursor on column 1's top card
    // and does nothing else. Returns whether anything it draws changed.
    bool Press(PlayKey key);
    // The mouse was used: the cursor goes, and whatever the keys held goes
    // back as a refused drop sends it.
    void Hide();
    // Shows the cursor on the card: a column's card (the run from it is
    // framed) or a free cell's. Nothing for a card in neither.
    void ShowOn(int card);
    // A new deal lies on the table: the cursor, if shown, stands on the top
    // card of the column it was on, not on a row the old deal had.
    void NewDeal();

    bool Shown() const { return shown_; }
    bool Carrying() const;
    // Where the cursor is. In a column, row is the card's row (1 nearest the
    // top row), 0 when the column is empty; the cursor follows the table, so
    // a row the column no longer has reads as its top card.
    Place CursorPlace() const { return place_; }
    int CursorRow() const;
    // The card under the cursor, 0 on an empty place.
    int CursorCard() const;
    // What the cursor frames: a card, or an empty place; the place a carry
    // would land on while cards are carried.
    TableArea CursorArea() const;

private:
    std::optional<bool> Answer(PlayKey key);
    template <class Work>
    void Guarded(Work&& work);
    void Move(PlayKey key);
    void ToColumn(int column);
    void Play();
    void LiftOrDrop();
    void PutBack();
    void Carry();
    int TopRow(int column) const;

    Game& game_;
    const Celebration& celebration_;
    bool shown_ = false;
    bool carrying_ = false;
    Place place_ = ColumnPlace(1);
    int row_ = 0;
};

} // namespace quorvel
