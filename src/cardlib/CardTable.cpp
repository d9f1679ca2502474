#include "cardlib/CardTable.h"

#include "cardlib/CardSize.h"
#include "cardlib/TableSurface.h"
#include "common/CardIdentity.h"
#include "common/RuntimeError.h"

#include <algorithm>
#include <string>

namespace quorvel {
namespace {

constexpr int kJokerColour = 2;

[[noreturn]] void unknownCard(int card)
{
    throw RuntimeError("Invalid card id " + std::to_string(card));
}

} // namespace

int CardTable::recordIndex(int card)
{
    if (IsDeckCard(card))
        return card - 1;
    if (IsJoker(card))
        return kDeckSize + (card - kJoker1);
    unknownCard(card);
}

bool CardTable::usable(HWnd hWnd) { return hWnd != nullptr && !hWnd->Pixels().isEmpty(); }

void CardTable::checkSurface(HWnd hWnd)
{
    if (!usable(hWnd))
        throw RuntimeError("Invalid window handle");
}

int CardTable::InitializeDeck(HWnd hWnd)
{
    if (hWnd == nullptr)
        return 0;
    // The art has to render, or there is nothing to play with.
    if (!CardArt::Renders())
        return 0;
    surface_ = hWnd;
    hWnd->SetPainter(this);
    SetDefaultValues();
    return 1;
}

void CardTable::SetDefaultValues()
{
    for (Record& r : records_) {
        r.blocked = 0;
        r.disabled = 0;
    }
}

// ---- records ---------------------------------------------------------------

int CardTable::GetCardX(int card) const { return record(card).x; }
int CardTable::GetCardY(int card) const { return record(card).y; }

int CardTable::GetCardValue(int card) const
{
    recordIndex(card);
    return IsJoker(card) ? 0 : RankOf(card);
}

int CardTable::GetCardSuit(int card) const
{
    recordIndex(card);
    return IsJoker(card) ? 0 : SuitOf(card);
}

int CardTable::GetCardColor(int card) const
{
    recordIndex(card);
    // Black 0, red 1.
    return IsJoker(card) ? kJokerColour : (IsRedSuit(SuitOf(card)) ? 1 : 0);
}

void CardTable::SetUser3(int card, int value) { record(card).user3 = value; }
int CardTable::GetUser3(int card) const { return record(card).user3; }
void CardTable::SetUser4(int card, int value) { record(card).user4 = value; }
int CardTable::GetUser4(int card) const { return record(card).user4; }

void CardTable::AdjustCardBlocked(int card, int flag) { record(card).blocked = flag ? -1 : 0; }
int CardTable::GetCardBlocked(int card) const { return record(card).blocked; }

// A disabled card (a spent joker) is off the table: it may have been laid again
// by a repaint while it was held, and no later repaint draws it, so leaving it
// among the shown cards would leave an invisible card to hit and a ghost that
// every redraw of its area paints back.
void CardTable::SetCardDisabled(int card, int flag)
{
    record(card).disabled = flag ? -1 : 0;
    if (flag && IsShown(card))
        takeOff(surface_, card);
}
int CardTable::IsCardDisabled(int card) const { return record(card).disabled; }

// ---- stacking order and hit tests ------------------------------------------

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

// ---- drawing ---------------------------------------------------------------
//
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

// ---- dragging --------------------------------------------------------------
//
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
