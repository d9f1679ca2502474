#pragma once

// A place on the table a card lies in or goes to: free cell 1..4, foundation
// 1..4 (foundation f holds suit f) or column 1..8. Moves are asked for by
// card and place; only the mouse handlers ever turn a pointer into one.

namespace quorvel {

// The places the table has of each kind, numbered from 1, left to right.
inline constexpr int kFreeCells = 4;
inline constexpr int kFoundations = 4;
inline constexpr int kColumns = 8;

struct Place {
    enum class Kind { Nowhere, FreeCell, Foundation, Column };
    Kind kind = Kind::Nowhere;
    int index = 0;

    constexpr bool operator==(const Place&) const = default;
    constexpr bool IsFreeCell() const { return kind == Kind::FreeCell; }
    constexpr bool IsFoundation() const { return kind == Kind::Foundation; }
    constexpr bool IsColumn() const { return kind == Kind::Column; }
    // Free cells and foundations: the row of slots above the columns.
    constexpr bool InTopRow() const { return IsFreeCell() || IsFoundation(); }
};

// A point on the table, in pixels of the table window's client area: where a
// card's top-left corner lies or goes.
struct TablePoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const TablePoint&) const = default;
};

constexpr Place FreeCellPlace(int cell) { return {Place::Kind::FreeCell, cell}; }
constexpr Place FoundationPlace(int foundation) { return {Place::Kind::Foundation, foundation}; }
constexpr Place ColumnPlace(int column) { return {Place::Kind::Column, column}; }

} // namespace quorvel
