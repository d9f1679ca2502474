#pragma once

#include "table/Place.h"

namespace quorvel {

class Game;

// A rectangle of the table, in pixels of the table window's client area.
struct TableArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const TableArea&) const = default;
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
};

// Where things lie on the table as the player sees them, for what is drawn
// over the cards: the keyboard cursor and the hint's marks. Read from the
// card library's records and the game's slots, so they follow every move.

// The whole face of a card, wherever it lies; empty for a card not shown.
TableArea CardArea(const Game& game, int card);
// The cards from a column card to the top of its column, as one area.
TableArea RunArea(const Game& game, int head);
// A place as a target: a free cell's or a foundation's slot, a column's top
// card, or the first row of an empty column.
TableArea PlaceArea(const Game& game, Place place);
// A joker lying on the table, waiting to be taken; empty once it is held or
// spent.
TableArea JokerArea(const Game& game, int joker);

} // namespace quorvel
