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

// The index, rank and suit, lies within this much of a card's top-left
// corner, in pixels of the table, at every zoom ("10" with its suit is the
// widest): what a mark laid over a card leaves clear so that it still reads.
// The jokers' word across the top reaches further.
inline constexpr int kCardIndexWidth = 32;
inline constexpr int kJokerIndexWidth = 41;
inline constexpr int kCardIndexHeight = 17;

} // namespace quorvel
