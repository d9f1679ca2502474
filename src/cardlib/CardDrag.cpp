#include "cardlib/CardTable.h"

#include "cardlib/CardSize.h"
#include "common/RuntimeError.h"

#include <algorithm>
#include <string>

namespace quorvel {

// A drag lifts cards off the table: they follow the pointer, drawn above
// everything, and are no target of any hit test until they land. They land
// with EndDrag or EndBlockDrag where they were let go, with ReturnDrag or
// ReturnBlockDrag at a given place, or one by one with DealCard. A drag given
// up (AbortDrag, or a new InitDrag before the old drag has landed) puts its
// cards back where they were lifted.

QRect CardTable::movingBounds() const
{
    QRect bounds;
    for (const Moving& m : drag_.moving)
        bounds = bounds.united(cardRect(m.card));
    return bounds;
}

void CardTable::settle()
{
    std::vector<Moving> landed = std::move(drag_.moving);
    drag_ = Drag{};
    for (const Moving& m : landed)
        bringToTop(m.card);
}

void CardTable::cancelDrag(HWnd hWnd)
{
    QRect before = movingBounds();
    for (const Moving& m : drag_.moving) {
        record(m.card).x = m.from.x();
        record(m.card).y = m.from.y();
    }
    QRect after = movingBounds();
    drag_ = Drag{};
    // Nothing to paint when nothing had moved, as after a refused press.
    if (usable(hWnd))
        redrawMoved(hWnd, before, after);
}

int CardTable::InitDrag(HWnd hWnd, int x, int y)
{
    checkSurface(hWnd);
    cancelDrag(hWnd);
    drag_.active = true;
    drag_.grab = QPoint(x, y);
    int card = topmostAt(drag_.grab);
    if (card != 0) {
        drag_.offset = drag_.grab - position(card);
        drag_.moving = {Moving{card, QPoint(0, 0), position(card)}};
    }
    return card;
}

void CardTable::AbortDrag() { cancelDrag(surface_); }

void CardTable::DoDrag(HWnd hWnd, int x, int y)
{
    checkSurface(hWnd);
    if (drag_.moving.empty())
        return;
    moveTo(hWnd, QPoint(x, y) - drag_.offset);
}

int CardTable::EndDrag(HWnd hWnd, int x, int y)
{
    checkSurface(hWnd);
    if (drag_.moving.empty()) {
        drag_ = Drag{};
        return 0;
    }
    moveTo(hWnd, QPoint(x, y) - drag_.offset);
    int target = droppedOn(QPoint(x, y));
    settle();
    return target;
}

void CardTable::ReturnDrag(HWnd hWnd, int card, int x, int y)
{
    checkSurface(hWnd);
    recordIndex(card);
    settle();
    DealCard(hWnd, card, x, y);
}

// The anchor is the head's place; every moving card keeps its place relative
// to it, so a card taken out of the stack on the way leaves the others where
// they were.
void CardTable::moveTo(HWnd hWnd, QPoint headAt)
{
    QRect before = movingBounds();
    for (const Moving& m : drag_.moving) {
        Record& r = record(m.card);
        r.x = headAt.x() + m.rel.x();
        r.y = headAt.y() + m.rel.y();
    }
    redrawMoved(hWnd, before, movingBounds());
}

// Every id is checked before anything changes, so a bad stack leaves the
// library as it was. No stack holds more cards than there are records.
std::vector<int> CardTable::checkedStack(const std::int32_t* cards, int n) const
{
    if (cards == nullptr || n < 1 || n > static_cast<int>(records_.size()))
        throw RuntimeError("Invalid stack of " + std::to_string(n) + " cards");
    std::vector<int> stack(cards, cards + n);
    for (int card : stack)
        recordIndex(card);
    return stack;
}

// The stack becomes the moving set, head first, each card 16 pixels below the
// one before. The offset is the grab point's offset from the head, so the
// head keeps the place where it was grabbed (or where the drag was begun, if
// that was on another card); with no drag begun, the grab point is the head's
// own corner.
void CardTable::startMoving(HWnd hWnd, const std::vector<int>& cards)
{
    if (!drag_.active) {
        drag_ = Drag{};
        drag_.active = true;
        drag_.grab = position(cards.front());
    }
    bool same = drag_.moving.size() == cards.size();
    for (std::size_t i = 0; same && i < cards.size(); ++i)
        same = drag_.moving[i].card == cards[i] && drag_.moving[i].rel == QPoint(0, kStackStep * static_cast<int>(i));
    if (same)
        return;

    // A card lifted before but not in this stack was never moved by it; it
    // goes back to where it was lifted.
    QRect dropped;
    std::vector<Moving> lifted;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        int card = cards[i];
        auto was = std::find_if(drag_.moving.begin(), drag_.moving.end(), [card](const Moving& m) { return m.card == card; });
        QPoint from = was != drag_.moving.end() ? was->from : position(card);
        lifted.push_back(Moving{card, QPoint(0, kStackStep * static_cast<int>(i)), from});
    }
    for (const Moving& m : drag_.moving) {
        if (std::find(cards.begin(), cards.end(), m.card) == cards.end()) {
            dropped = dropped.united(cardRect(m.card));
            record(m.card).x = m.from.x();
            record(m.card).y = m.from.y();
            dropped = dropped.united(cardRect(m.card));
        }
    }
    drag_.moving = std::move(lifted);
    drag_.offset = drag_.grab - position(cards.front());
    // Lifted cards land above everything.
    for (int card : cards)
        bringToTop(card);
    if (!dropped.isEmpty())
        redraw(hWnd, dropped);
}

void CardTable::BlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y)
{
    checkSurface(hWnd);
    startMoving(hWnd, checkedStack(cards, n));
    moveTo(hWnd, QPoint(x, y) - drag_.offset);
}

int CardTable::EndBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y)
{
    BlockDrag(hWnd, cards, n, x, y);
    int target = droppedOn(QPoint(x, y));
    settle();
    return target;
}

void CardTable::ReturnBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y)
{
    checkSurface(hWnd);
    std::vector<int> stack = checkedStack(cards, n);
    settle();
    drag_.active = true;
    for (std::size_t i = 0; i < stack.size(); ++i)
        drag_.moving.push_back(Moving{stack[i], QPoint(0, kStackStep * static_cast<int>(i)), position(stack[i])});
    moveTo(hWnd, QPoint(x, y));
    settle();
}

} // namespace quorvel
