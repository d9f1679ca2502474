#pragma once

#include "cardlib/CardLibrary.h"
#include "common/CardIdentity.h"
#include "table/Place.h"

#include <cstdint>
#include <vector>

// The rules of play, each in one place, named for the rule. They only read;
// the moves apply them.

namespace quorvel {

class Game;

// A card builds on a card one rank higher and of the other colour. The ranks
// are read before the colours.
bool BuildsOn(const CardLibrary& lib, int card, int onto);

// The king, the only card an empty column takes without a joker.
bool IsKing(const CardLibrary& lib, int card);

// A card of the given value goes on a foundation whose top card has the
// value top (0 when empty): the next card of its suit, an ace first.
constexpr bool IsNextOnFoundation(int value, int top) { return value - top == 1; }
// A foundation is complete when its king is on it.
constexpr bool IsFoundationComplete(int top) { return top == kKing; }

// The first empty column from the left, 0 when none is: where a king goes.
int FirstEmptyColumn(const Game& game);
// The first empty free cell from the left, 0 when none is.
int FirstEmptyFreeCell(const Game& game);

// The run from a column's card is that card and every card on it, head first.
int RunLength(const Game& game, int column, int row);
std::vector<std::int32_t> RunCards(const Game& game, int column, int row);

// Every card of the column from the given row up builds on the card it lies
// on. Pairs are tested from the row upward.
bool IsRunFrom(const Game& game, const CardLibrary& lib, int column, int row);

// Without a joker a run moves as if card by card through the open free cells:
// none open, no run moves at all; otherwise it holds at most their number
// plus one cards. Empty columns add nothing.
constexpr bool RunsCanTravel(int freeCellsOpen) { return freeCellsOpen != 0; }
constexpr int RunLimit(int freeCellsOpen) { return freeCellsOpen + 1; }

// A card or run let go on its own column ends where it started: no move, and
// no joker is spent on it. A card from a free cell has no column of its own.
constexpr bool IsOwnColumn(Place from, Place to) { return from.IsColumn() && from == to; }

// ---- the jokers ------------------------------------------------------------
// A joker held lets one move break the rules, and is spent by it.

// A run may be picked up when it could travel card by card, or whatever it
// is while a joker is held.
bool IsMovableRun(const Game& game, const CardLibrary& lib, int column, int row);
// An empty column takes a king, or any card or run while a joker is held
// (the joker is spent even on a king).
bool EmptyColumnTakes(const CardLibrary& lib, int card, bool jokerHeld);
// A run goes onto a column's top card it builds on, or onto any while a
// joker is held. A single card always keeps the ordinary rule, BuildsOn.
bool RunGoesOnto(const CardLibrary& lib, int head, int onto, bool jokerHeld);

} // namespace quorvel
