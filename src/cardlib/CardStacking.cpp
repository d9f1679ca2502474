#include "cardlib/CardTable.h"

#include "cardlib/CardSize.h"
#include "common/CardIdentity.h"

#include <algorithm>

namespace quorvel {

QRect CardTable::cardRect(QPoint at) { return QRect(at, QSize(kCardWidth, kCardHeight)); }
QRect CardTable::cardRect(int card) const { return cardRect(position(card)); }

bool CardTable::IsShown(int card) const
{
    return std::find(stacking_.begin(), stacking_.end(), card) != stacking_.end();
}

bool CardTable::isMoving(int card) const
{
    return std::any_of(drag_.moving.begin(), drag_.moving.end(), [card](const Moving& m) { return m.card == card; });
}

// The jokers lie on the felt beside the piles, under every card: a long column
// that reaches down over them is drawn above them and takes every click on
// its cards, while the part of a joker that no card covers can still be hit.
void CardTable::bringToTop(int card)
{
    std::erase(stacking_, card);
    if (IsJoker(card))
        stacking_.insert(stacking_.begin(), card);
    else
        stacking_.push_back(card);
}

void CardTable::takeOff(HWnd hWnd, int card)
{
    std::erase_if(drag_.moving, [card](const Moving& m) { return m.card == card; });
    std::erase(stacking_, card);
    if (usable(hWnd))
        redraw(hWnd, cardRect(card));
}

// The topmost card under a point is the one whose visible part holds it: every
// card above it in the stacking order that overlaps the point would have been
// found first. Cards following the pointer are not on the table yet.
int CardTable::topmostAt(QPoint p) const
{
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        if (!isMoving(*it) && cardRect(*it).contains(p))
            return *it;
    }
    return 0;
}

int CardTable::PointInFreeCard(int x, int y) const
{
    int card = topmostAt(QPoint(x, y));
    if (card == 0)
        return 0;
    const Record& r = record(card);
    return r.blocked == 0 && r.disabled == 0 ? card : 0;
}

int CardTable::PointInCardTop(int x, int y) const { return topmostAt(QPoint(x, y)); }

// Where a dragged card or stack lands. The rule: take the topmost card under
// the pointer, passing over the moving cards and the jokers; it is the target
// when no card above it in the stacking order overlaps it, again passing over
// the moving cards and the jokers; otherwise there is no target (a covered
// card's strip is no place to land), and over bare table there is none either.
// So the target is a column's top card, a free-cell card or a foundation's top
// card. The moving cards are never a target and never cover one, so the card
// that lay under a dragged card in its own column counts as uncovered. A joker
// is no pile a card can be put on, and it lies apart from the piles: it is
// neither a target nor a cover.
int CardTable::droppedOn(QPoint pointer) const
{
    auto countsHere = [this](int card) { return !isMoving(card) && !IsJoker(card); };
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        if (!countsHere(*it) || !cardRect(*it).contains(pointer))
            continue;
        QRect area = cardRect(*it);
        for (auto above = stacking_.rbegin(); above != it; ++above) {
            if (countsHere(*above) && cardRect(*above).intersects(area))
                return 0;
        }
        return *it;
    }
    return 0;
}

} // namespace quorvel
