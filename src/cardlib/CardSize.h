#pragma once

namespace quorvel {

// Every card, jokers included, is 71 x 96 pixels of the table.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// A card laid on another in a stack lies this much lower and leaves the top
// of the one below showing: rank and suit have to read within it.
inline constexpr int kStackStep = 16;

// The rank in a card's corner index is set this many pixels of the table
// high: the text that has to read on a covered card.
inline constexpr int kCardIndexPixels = 13;

} // namespace quorvel
