#pragma once

#include "cardlib/CardLibrary.h"
#include "common/CardIdentity.h"
#include "table/Place.h"
#include "table/Table.h"

#include <array>
#include <cstdint>
#include <vector>

// The rules of play, each in one place, named for the rule. They only read;
// the moves apply them.

namespace quorvel {


// ---- the rules on plain values ------------------------------------------
// Ranks, colours and counts only, no table and no card library: the rules
// the library-reading functions below forward to, and the ones the hint's
// search reasons with, so that both judge a move alike.

// A card builds on a card one rank higher and of the other colour (colours
// as any two distinct codes).
constexpr bool RankBuildsOn(int rank, int ontoRank) { return ontoRank - rank == 1; }
constexpr bool ColourBuildsOn(int colour, int ontoColour) { return colour != ontoColour; }
// The same for two deck cards by id.
constexpr bool CardBuildsOn(int card, int onto)
{
    return RankBuildsOn(RankOf(card), RankOf(onto)) && ColourBuildsOn(IsRedSuit(SuitOf(card)), IsRedSuit(SuitOf(onto)));
}
constexpr bool IsKingRank(int rank) { return rank == kKing; }

// ---- the rules of play ----------------------------------------------------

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

// Every foundation holds its king: the deal is won. The tops as
// Table::Tops gives them, clubs first.
constexpr bool AllFoundationsComplete(const FoundationTops& tops)
{
    for (const int top : tops) {
        if (!IsFoundationComplete(top))
            return false;
    }
    return true;
}
// A card goes home safely when it is the next card of its foundation and no
// card left on the table can ever want to be built on it: the cards that
// could are the two of the other colour one rank lower, and both are home.
// An ace has none, and a two only the other colour's aces, which go home
// as soon as they are free. The next card of a lowest foundation always
// goes safely, so a table whose columns all descend from row 1 up, where
// the lowest card left is always free, goes home whole by this rule alone.
constexpr bool GoesHomeSafely(int rank, int suit, const FoundationTops& tops)
{
    if (!IsNextOnFoundation(rank, tops[suit - 1]))
        return false;
    if (rank <= 2)
        return true;
    for (int other = 1; other <= kSuits; ++other) {
        if (IsRedSuit(other) != IsRedSuit(suit) && tops[other - 1] < rank - 1)
            return false;
    }
    return true;
}

// Every card of the column from the given row up builds on the card it lies
// on. Pairs are tested from the row upward.
bool IsRunFrom(const Table& table, const CardLibrary& lib, int column, int row);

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

// An empty column takes a king, or any card or run while a joker is held
// (the joker is spent even on a king).
bool EmptyColumnTakes(const CardLibrary& lib, int card, bool jokerHeld);
// A run goes onto a column's top card it builds on, or onto any while a
// joker is held. A single card always keeps the ordinary rule, BuildsOn.
bool RunGoesOnto(const CardLibrary& lib, int head, int onto, bool jokerHeld);

// The same on plain values. A run of several cards fits through the free
// cells when they could carry it card by card; a stack of several cards
// (isRun: each builds on the one under it) travels when it is a run that
// fits, or whatever it is with a joker.
constexpr bool RunFitsThroughCells(int length, int freeCellsOpen)
{
    return RunsCanTravel(freeCellsOpen) && length <= RunLimit(freeCellsOpen);
}
constexpr bool StackTravels(bool isRun, int length, int freeCellsOpen, bool jokerHeld)
{
    return jokerHeld || (isRun && RunFitsThroughCells(length, freeCellsOpen));
}
constexpr bool EmptyColumnTakesRank(int headRank, bool jokerHeld) { return jokerHeld || IsKingRank(headRank); }
// Onto a column's top card: a single card only where it builds, a stack of
// several anywhere with a joker.
constexpr bool StackGoesOnto(int length, bool builds, bool jokerHeld) { return builds || (jokerHeld && length > 1); }
// Whether a move of a stack of several cards from a column to another column
// breaks a rule, so that it takes a joker.
constexpr bool StackMoveNeedsJoker(bool isRun, int length, int freeCellsOpen, bool intoEmpty, int headRank, bool builds)
{
    return !StackTravels(isRun, length, freeCellsOpen, false)
        || (intoEmpty ? !EmptyColumnTakesRank(headRank, false) : !StackGoesOnto(length, builds, false));
}

} // namespace quorvel
