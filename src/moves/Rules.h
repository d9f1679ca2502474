#pragma once

#include "cardlib/CardLibrary.h"

// The rules of play, each in one place, named for the rule.

namespace quorvel {

class Game;

// A card builds on a card one rank higher and of the other colour. The ranks
// are read before the colours.
bool BuildsOn(const CardLibrary& lib, int card, int onto);

// The king, the only card an empty column takes without a joker.
inline constexpr int kKing = 13;
bool IsKing(const CardLibrary& lib, int card);

// A card of the given value goes on a foundation whose top card has the
// value top (0 when empty): the next card of its suit, an ace first.
constexpr bool IsNextOnFoundation(int value, int top) { return value - top == 1; }

// Without a joker a run moves as if card by card through the open free cells,
// so it holds at most their number plus one cards; empty columns add nothing.
constexpr int RunLimit(int freeCellsOpen) { return freeCellsOpen + 1; }

// Every card of the column from the given row up builds on the card it lies
// on. Pairs are tested from the row upward.
bool IsRunFrom(const Game& game, const CardLibrary& lib, int column, int row);

} // namespace quorvel
