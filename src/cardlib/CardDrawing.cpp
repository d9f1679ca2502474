#include "cardlib/CardTable.h"

#include "cardlib/CardSize.h"
#include "cardlib/TableSurface.h"
#include "common/CardIdentity.h"
#include "common/RuntimeError.h"

#include <algorithm>
#include <string>

namespace quorvel {

// Nothing is drawn here: the window paints from the records when it shows
// them (CardTablePaint.cpp). Drawing tells the window what changed, and keeps
// what has no record as an imprint on the surface.

// A picture's size in device pixels does not depend on where it lies, so an
// imprint needs no art to know where it lies.
void CardTable::blit(HWnd hWnd, CardArt::Kind kind, int id, QPoint at)
{
    checkSurface(hWnd);
    if (kind == CardArt::Kind::Face && IsShown(id) && !isMoving(id) && position(id) == at) {
        // A card drawn where its record lies is shown from the record.
        redraw(hWnd, cardRect(at));
        return;
    }
    hWnd->AddImprint(static_cast<int>(kind), id, at, PictureSize(hWnd->Scale()), kind != CardArt::Kind::Symbol);
    settleImprints(hWnd);
    hWnd->Changed(cardRect(at));
}

// A mark shows only on an empty slot. A repaint draws no mark under a card in
// its slot, and neither does the library, so a card looks the same there
// whatever happened before; a card that is lifted leaves its slot empty.
bool CardTable::slotTaken(QPoint at) const
{
    return std::any_of(stacking_.begin(), stacking_.end(),
                       [&](int card) { return position(card) == at && !isMoving(card) && !isGliding(card); });
}

// The table's own drawing of an area: from now on the window shows there what
// the library knows, the background, the empty-slot marks, the shown cards
// and the moving cards above everything. An imprint there is drawn over.
void CardTable::redraw(HWnd hWnd, const QRect& area)
{
    if (area.isEmpty())
        return;
    checkSurface(hWnd);
    hWnd->Uncover(hWnd->DeviceRect(area));
    hWnd->Changed(area);
}

// Only the rectangles that cards left and entered are painted again: one
// rectangle when they overlap, else each by itself.
void CardTable::redrawMoved(HWnd hWnd, const QRect& before, const QRect& after)
{
    if (before == after)
        return;
    if (before.intersects(after)) {
        redraw(hWnd, before.united(after));
    } else {
        redraw(hWnd, before);
        redraw(hWnd, after);
    }
}

void CardTable::DealCard(HWnd hWnd, int card, int x, int y)
{
    checkSurface(hWnd);
    Record& r = record(card);
    // A card dealt while it follows the pointer has landed: it stays here.
    std::erase_if(drag_.moving, [card](const Moving& m) { return m.card == card; });
    bool wasShown = IsShown(card);
    QRect old = cardRect(card);
    r.x = x;
    r.y = y;
    bringToTop(card);
    // Painted from what the library knows rather than drawn over what shows:
    // the card's own picture may still be there, and its soft corners would
    // darken each time it was drawn over itself.
    if (wasShown && old != cardRect(card))
        redrawMoved(hWnd, old, cardRect(card));
    else
        redraw(hWnd, cardRect(card));
}

void CardTable::DrawCard(HWnd hWnd, int card, int x, int y)
{
    if (!CardArt::Draws(CardArt::Kind::Face, card))
        unknownCard(card);
    blit(hWnd, CardArt::Kind::Face, card, QPoint(x, y));
}

void CardTable::DrawBack(HWnd hWnd, int design, int x, int y)
{
    checkSurface(hWnd);
    if (!CardArt::Draws(CardArt::Kind::Back, design))
        throw RuntimeError("Invalid card back " + std::to_string(design));
    blit(hWnd, CardArt::Kind::Back, design, QPoint(x, y));
}

void CardTable::DrawSymbol(HWnd hWnd, int symbol, int x, int y)
{
    checkSurface(hWnd);
    if (!CardArt::Draws(CardArt::Kind::Symbol, symbol))
        throw RuntimeError("Invalid symbol " + std::to_string(symbol));
    hWnd->AddMark(symbol, QPoint(x, y));
    // A mark is drawn on bare table: whatever was drawn there before is gone.
    redraw(hWnd, cardRect(QPoint(x, y)));
}

void CardTable::RemoveCard(HWnd hWnd, int card)
{
    checkSurface(hWnd);
    recordIndex(card);
    if (IsShown(card))
        takeOff(hWnd, card);
}

} // namespace quorvel
