#pragma once

// The order of the table's sixteen places, once, for the keyboard's cursor
// and for a screen reader alike: each place's focus hint is where it stands
// in a grid of two rows, the top row's slots (free cells 1-4, then
// foundations 1-4) one above each column, over the eight columns. The keys
// walk the grid (left, right, up to the slot above, down to the column
// below); the screen reader lists the places in the grid's order, row by
// row, left to right.

#include "table/Place.h"

#include <array>

namespace quorvel {

struct FocusHint {
    int row = 0;    // 0 the top row, 1 the columns
    int column = 0; // 1..8 from the left
    constexpr bool operator==(const FocusHint&) const = default;
};

struct PlaceFocus {
    Place place;
    FocusHint hint;
};

inline constexpr int kFocusRows = 2;
inline constexpr int kFocusPlaces = kFreeCells + kFoundations + kColumns;

inline constexpr std::array<PlaceFocus, kFocusPlaces> kFocusOrder{{
    {FreeCellPlace(1), {0, 1}},
    {FreeCellPlace(2), {0, 2}},
    {FreeCellPlace(3), {0, 3}},
    {FreeCellPlace(4), {0, 4}},
    {FoundationPlace(1), {0, 5}},
    {FoundationPlace(2), {0, 6}},
    {FoundationPlace(3), {0, 7}},
    {FoundationPlace(4), {0, 8}},
    {ColumnPlace(1), {1, 1}},
    {ColumnPlace(2), {1, 2}},
    {ColumnPlace(3), {1, 3}},
    {ColumnPlace(4), {1, 4}},
    {ColumnPlace(5), {1, 5}},
    {ColumnPlace(6), {1, 6}},
    {ColumnPlace(7), {1, 7}},
    {ColumnPlace(8), {1, 8}},
}};

// A place's index in the order, -1 for nowhere.
constexpr int FocusIndex(Place place)
{
    for (int i = 0; i < kFocusPlaces; ++i) {
        if (kFocusOrder[i].place == place)
            return i;
    }
    return -1;
}

constexpr FocusHint FocusHintOf(Place place)
{
    const int index = FocusIndex(place);
    return index < 0 ? FocusHint{} : kFocusOrder[index].hint;
}

// The place at a hint; nowhere off the grid.
constexpr Place PlaceAtFocus(FocusHint hint)
{
    for (const PlaceFocus& focus : kFocusOrder) {
        if (focus.hint == hint)
            return focus.place;
    }
    return {};
}

} // namespace quorvel
