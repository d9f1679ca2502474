#pragma once

#include "cardlib/CardSize.h"
#include "common/CardIdentity.h"

// The table's geometry, in pixels of the table window's client area (origin
// top left). Everything that places or hit-tests a card uses these names.

namespace quorvel {

// Slots and columns stand on a fixed pitch: card width plus a 25-pixel gap.
// Slot or column k has its left edge at SlotX(k).
inline constexpr int kSlotPitch = 96;
inline constexpr int SlotX(int k) { return kSlotPitch * k - kCardWidth; }

// The top row (free cells left, foundations right) is one card high.
inline constexpr int kTopRowHeight = 96;
// Foundation 1's left edge: the top row splits into free cells and foundations here.
inline constexpr int kFoundationSideX = 409;

// A covered card shows its top 16 pixels; row 1 starts 5 pixels below the top row.
inline constexpr int kRowStep = kStackStep;
inline constexpr int kFirstRowY = 101;
inline constexpr int RowY(int row) { return kFirstRowY + kRowStep * (row - 1); }

// The band of tableau row 1: a drop here over no card aims at an empty column.
inline constexpr bool InFirstRowBand(double y) { return y > kTopRowHeight && y < 2 * kTopRowHeight; }

// The deal lays column c at DealtColumnX(ColumnGap, c): a gap left of each
// column. The dealt columns stand on the fixed pitch whatever the window's
// width (a gap of 25), so that the columns are where GetCol and every later
// placement look for them.
inline constexpr int kColumnGap = 25;
inline constexpr int DealtColumnX(int columnGap, int c) { return columnGap * c + kCardWidth * (c - 1); }

// Jokers: below the dealt columns 7 and 8, laid by the deal at y 400 and by
// every repaint at y 425.
inline constexpr int JokerX(int columnGap, int joker) { return DealtColumnX(columnGap, joker == kJoker1 ? 7 : 8); }
inline constexpr int kJokerDealY = 400;
inline constexpr int kJokerPaintY = 425;

// The celebration, measured from the client area's top-left corner. The
// scatter lays a whole face anywhere below the top row: its corner at
// x 1..W - 70 and y 96..H - 96 for a client area of W x H, chosen among
// ScatterPlacesX(W) and ScatterPlacesY(H) places. The rows style fans the
// deck's faces and the festive ones (not the jokers) in four rows a card's
// height apart from row 1's y, each with a fan of backs coming back over it
// at FanBacksY; a fan reaches across the whole width, its step 12 pixels on
// an 800-pixel-wide window.
inline constexpr int ScatterPlacesX(int width) { return width - kCardWidth + 1; }
inline constexpr int ScatterPlacesY(int height) { return height - kTopRowHeight - kCardHeight + 1; }
inline constexpr int kFanRows = 4;
inline constexpr int kFanCards = kLastFestiveFace;
inline constexpr int FanX(int width, int k) { return (width - kCardWidth) * (k - 1) / (kFanCards - 1); }
inline constexpr int FanFacesY(int row) { return kFirstRowY + kCardHeight * (row - 1); }
inline constexpr double FanBacksY(int row) { return kFirstRowY * (row + 0.5); }

// The keys take a card by the middle of its top strip, which shows whether
// or not other cards lie on it, and carry it hanging this far right of and
// below where it would land, so that the place under it still shows.
inline constexpr int kKeyGripX = kCardWidth / 2;
inline constexpr int kKeyGripY = kRowStep / 2;
inline constexpr int kCarryOffset = 12;

// Empty-slot marks drawn by the card library. Each foundation takes one suit,
// and its empty slot shows that suit in a ring.
inline constexpr int kFreeCellSymbol = 3;
constexpr int FoundationSymbol(int suit) { return 10 + suit; }

} // namespace quorvel
