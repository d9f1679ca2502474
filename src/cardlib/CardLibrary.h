#pragma once

#include <cstdint>

namespace quorvel {

class TableSurface;

// The window handle the game passes to the card library: the table window's
// drawing surface.
using HWnd = TableSurface*;

// Card ids as common/CardIdentity.h numbers them: 1..52 the deck, 53..61
// extra faces used only by the celebration, 110 and 111 the two jokers, 0 no
// card. Flags are -1 (set) or 0 (clear).
//
// The game talks to the card library only through this interface, so tests
// can put a double in front of the real one.
class CardLibrary {
public:
    virtual ~CardLibrary() = default;

    // Nonzero when the library is ready to draw on hWnd.
    virtual int InitializeDeck(HWnd hWnd) = 0;
    // Every card record reset: flags cleared, jokers enabled.
    virtual void SetDefaultValues() = 0;

    // Records the card at (x, y), brings it to the top of the stacking order
    // (a joker to the bottom: every card lies over the jokers) and draws it
    // there.
    virtual void DealCard(HWnd hWnd, int card, int x, int y) = 0;
    // Only draw; no record changes.
    virtual void DrawCard(HWnd hWnd, int card, int x, int y) = 0;
    virtual void DrawBack(HWnd hWnd, int design, int x, int y) = 0;
    virtual void DrawSymbol(HWnd hWnd, int symbol, int x, int y) = 0;
    // Erases the card and restores what lay under it; the card is no longer shown.
    virtual void RemoveCard(HWnd hWnd, int card) = 0;

    virtual int GetCardX(int card) const = 0;
    virtual int GetCardY(int card) const = 0;
    virtual int GetCardValue(int card) const = 0;
    virtual int GetCardSuit(int card) const = 0;
    virtual int GetCardColor(int card) const = 0;

    virtual void SetUser3(int card, int value) = 0;
    virtual int GetUser3(int card) const = 0;
    virtual void SetUser4(int card, int value) = 0;
    virtual int GetUser4(int card) const = 0;

    virtual void AdjustCardBlocked(int card, int flag) = 0;
    virtual int GetCardBlocked(int card) const = 0;
    virtual void SetCardDisabled(int card, int flag) = 0;
    virtual int IsCardDisabled(int card) const = 0;

    // The topmost shown card under the point when it is free and enabled, else 0.
    virtual int PointInFreeCard(int x, int y) const = 0;
    // The shown card whose visible part holds the point, else 0.
    virtual int PointInCardTop(int x, int y) const = 0;

    // Single-card drag.
    virtual int InitDrag(HWnd hWnd, int x, int y) = 0;
    virtual void DoDrag(HWnd hWnd, int x, int y) = 0;
    virtual int EndDrag(HWnd hWnd, int x, int y) = 0;
    // The card a drag let go with the pointer at the point would land on, as
    // EndDrag and EndBlockDrag name it, the cards carried left out; 0 for none.
    virtual int DroppedOn(int x, int y) const = 0;
    virtual void ReturnDrag(HWnd hWnd, int card, int x, int y) = 0;
    virtual void AbortDrag() = 0;

    // Stack drag: cards holds n ids, head first.
    virtual void BlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y) = 0;
    virtual int EndBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y) = 0;
    virtual void ReturnBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y) = 0;
};

} // namespace quorvel
