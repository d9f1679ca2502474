#include "cardlib/CardTable.h"

#include "cardlib/RuntimeError.h"
#include "cardlib/TableSurface.h"

#include <QPainter>

#include <algorithm>
#include <string>

namespace quorvel {
namespace {

constexpr int kWidth = 71;
constexpr int kHeight = 96;
constexpr int kStackStep = 16;
constexpr int kJokerColour = 2;

bool isJoker(int card) { return card == 110 || card == 111; }
bool isDrawable(int card) { return (card >= 1 && card <= 61) || isJoker(card); }

[[noreturn]] void unknownCard(int card)
{
    throw RuntimeError("Invalid card id " + std::to_string(card));
}

} // namespace

int CardTable::recordIndex(int card)
{
    if (card >= 1 && card <= 52)
        return card - 1;
    if (isJoker(card))
        return 52 + (card - 110);
    unknownCard(card);
}

void CardTable::checkSurface(HWnd hWnd)
{
    if (hWnd == nullptr || hWnd->Image().isNull())
        throw RuntimeError("Invalid window handle");
}

int CardTable::InitializeDeck(HWnd hWnd)
{
    if (hWnd == nullptr)
        return 0;
    // The art has to render, or there is nothing to play with.
    qreal dpr = hWnd->DevicePixelRatio();
    if (art_.Get(CardArt::Kind::Face, 1, dpr).isNull() || art_.Get(CardArt::Kind::Back, 1, dpr).isNull()
        || art_.Get(CardArt::Kind::Symbol, 1, dpr).isNull())
        return 0;
    surface_ = hWnd;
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
    return isJoker(card) ? 0 : (card - 1) % 13 + 1;
}

int CardTable::GetCardSuit(int card) const
{
    recordIndex(card);
    return isJoker(card) ? 0 : (card - 1) / 13 + 1;
}

int CardTable::GetCardColor(int card) const
{
    recordIndex(card);
    // Suits 1 and 3 are black (0), 2 and 4 red (1).
    return isJoker(card) ? kJokerColour : ((card - 1) / 13) % 2;
}

void CardTable::SetUser3(int card, int value) { record(card).user3 = value; }
int CardTable::GetUser3(int card) const { return record(card).user3; }
void CardTable::SetUser4(int card, int value) { record(card).user4 = value; }
int CardTable::GetUser4(int card) const { return record(card).user4; }

void CardTable::AdjustCardBlocked(int card, int flag) { record(card).blocked = flag ? -1 : 0; }
int CardTable::GetCardBlocked(int card) const { return record(card).blocked; }
void CardTable::SetCardDisabled(int card, int flag) { record(card).disabled = flag ? -1 : 0; }
int CardTable::IsCardDisabled(int card) const { return record(card).disabled; }

// ---- stacking order and hit tests ------------------------------------------

QRect CardTable::cardRect(QPoint at) { return QRect(at, QSize(kWidth, kHeight)); }
QRect CardTable::cardRect(int card) const { return cardRect(QPoint(record(card).x, record(card).y)); }

bool CardTable::IsShown(int card) const
{
    return std::find(stacking_.begin(), stacking_.end(), card) != stacking_.end();
}

bool CardTable::isMoving(int card) const
{
    return std::find(drag_.moving.begin(), drag_.moving.end(), card) != drag_.moving.end();
}

void CardTable::bringToTop(int card)
{
    std::erase(stacking_, card);
    stacking_.push_back(card);
}

void CardTable::hide(int card) { std::erase(stacking_, card); }

// The topmost card under a point is the one whose visible part holds it: every
// card above it in the stacking order that overlaps the point would have been
// found first.
int CardTable::topmostAt(QPoint p, bool skipMoving) const
{
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        if (skipMoving && isMoving(*it))
            continue;
        if (cardRect(*it).contains(p))
            return *it;
    }
    return 0;
}

int CardTable::PointInFreeCard(int x, int y) const
{
    int card = topmostAt(QPoint(x, y), true);
    if (card == 0)
        return 0;
    const Record& r = record(card);
    return r.blocked == 0 && r.disabled == 0 ? card : 0;
}

int CardTable::PointInCardTop(int x, int y) const { return topmostAt(QPoint(x, y), true); }

// Where a dragged card or stack lands: the card under the pointer, if nothing
// lies on it. That is a column's top card, a free-cell card or a foundation's
// top card. The moving cards themselves are never a target (so the card that
// lay under a dragged card counts as uncovered), and neither is a joker, which
// is no pile a card can be put on.
int CardTable::droppedOn(QPoint pointer) const
{
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        int card = *it;
        if (isMoving(card) || isJoker(card) || !cardRect(card).contains(pointer))
            continue;
        QRect area = cardRect(card);
        for (auto above = stacking_.rbegin(); above != it; ++above) {
            if (!isMoving(*above) && !isJoker(*above) && cardRect(*above).intersects(area))
                return 0;
        }
        return card;
    }
    return 0;
}

// ---- drawing ---------------------------------------------------------------

void CardTable::blit(HWnd hWnd, const QImage& picture, QPoint at)
{
    checkSurface(hWnd);
    {
        QPainter p(&hWnd->Image());
        p.drawImage(at, picture);
    }
    hWnd->Changed(cardRect(at));
}

// Paints one area of the table again from what the library knows: the
// background, the empty-slot marks, the shown cards in stacking order, and the
// moving cards above everything.
void CardTable::redraw(HWnd hWnd, const QRect& area)
{
    if (area.isEmpty())
        return;
    checkSurface(hWnd);
    qreal dpr = hWnd->DevicePixelRatio();
    {
        QPainter p(&hWnd->Image());
        p.setClipRect(area);
        p.fillRect(area, hWnd->Background());
        for (const TableSurface::Mark& m : hWnd->Marks()) {
            if (cardRect(m.at).intersects(area))
                p.drawImage(m.at, art_.Get(CardArt::Kind::Symbol, m.symbol, dpr));
        }
        for (int card : stacking_) {
            if (!isMoving(card) && cardRect(card).intersects(area))
                p.drawImage(cardRect(card).topLeft(), art_.Get(CardArt::Kind::Face, card, dpr));
        }
        for (int card : drag_.moving) {
            if (cardRect(card).intersects(area))
                p.drawImage(cardRect(card).topLeft(), art_.Get(CardArt::Kind::Face, card, dpr));
        }
    }
    hWnd->Changed(area);
}

void CardTable::DealCard(HWnd hWnd, int card, int x, int y)
{
    checkSurface(hWnd);
    Record& r = record(card);
    bool wasShown = IsShown(card);
    QRect old = cardRect(card);
    r.x = x;
    r.y = y;
    bringToTop(card);
    // A card dealt where it already lies, or close by, is painted again with
    // what lies under it: drawn over itself, its soft edges would darken.
    if (wasShown && old.intersects(cardRect(card))) {
        redraw(hWnd, old.united(cardRect(card)));
        return;
    }
    if (wasShown)
        redraw(hWnd, old);
    blit(hWnd, art_.Get(CardArt::Kind::Face, card, hWnd->DevicePixelRatio()), QPoint(x, y));
}

void CardTable::DrawCard(HWnd hWnd, int card, int x, int y)
{
    if (!isDrawable(card))
        unknownCard(card);
    blit(hWnd, art_.Get(CardArt::Kind::Face, card, hWnd ? hWnd->DevicePixelRatio() : 1.0), QPoint(x, y));
}

void CardTable::DrawBack(HWnd hWnd, int design, int x, int y)
{
    checkSurface(hWnd);
    const QImage& picture = art_.Get(CardArt::Kind::Back, design, hWnd->DevicePixelRatio());
    if (picture.isNull())
        throw RuntimeError("Invalid card back " + std::to_string(design));
    blit(hWnd, picture, QPoint(x, y));
}

void CardTable::DrawSymbol(HWnd hWnd, int symbol, int x, int y)
{
    checkSurface(hWnd);
    const QImage& picture = art_.Get(CardArt::Kind::Symbol, symbol, hWnd->DevicePixelRatio());
    if (picture.isNull())
        throw RuntimeError("Invalid symbol " + std::to_string(symbol));
    hWnd->AddMark(symbol, QPoint(x, y));
    // A mark is drawn on bare table: whatever was drawn there before is gone.
    {
        QPainter p(&hWnd->Image());
        p.fillRect(cardRect(QPoint(x, y)), hWnd->Background());
    }
    blit(hWnd, picture, QPoint(x, y));
}

void CardTable::RemoveCard(HWnd hWnd, int card)
{
    checkSurface(hWnd);
    recordIndex(card);
    if (!IsShown(card))
        return;
    std::erase(drag_.moving, card);
    hide(card);
    redraw(hWnd, cardRect(card));
}

// ---- dragging --------------------------------------------------------------

int CardTable::InitDrag(HWnd hWnd, int x, int y)
{
    checkSurface(hWnd);
    drag_ = Drag{};
    drag_.active = true;
    drag_.grab = QPoint(x, y);
    int card = topmostAt(drag_.grab, true);
    if (card != 0) {
        drag_.offset = drag_.grab - cardRect(card).topLeft();
        drag_.offsetKnown = true;
        drag_.moving = {card};
    }
    return card;
}

void CardTable::AbortDrag()
{
    if (surface_ != nullptr && !drag_.moving.empty() && !surface_->Image().isNull()) {
        std::vector<int> were = drag_.moving;
        QRect area = movingBounds();
        drag_ = Drag{};
        redraw(surface_, area);
        return;
    }
    drag_ = Drag{};
}

QRect CardTable::movingBounds() const
{
    QRect bounds;
    for (int card : drag_.moving)
        bounds = bounds.united(cardRect(card));
    return bounds;
}

// The cards given become the moving set. The offset is the grab point's offset
// from the head, so a stack keeps the place on its head where it was grabbed.
void CardTable::startMoving(HWnd hWnd, const std::int32_t* cards, int n)
{
    if (n < 1 || cards == nullptr)
        throw RuntimeError("Invalid stack");
    std::vector<int> wanted(cards, cards + n);
    for (int card : wanted)
        recordIndex(card);
    if (!drag_.active) {
        drag_ = Drag{};
        drag_.active = true;
        drag_.grab = cardRect(wanted.front()).topLeft();
    }
    if (wanted == drag_.moving && drag_.offsetKnown)
        return;
    QRect before = movingBounds();
    drag_.moving = wanted;
    drag_.offset = drag_.grab - cardRect(wanted.front()).topLeft();
    drag_.offsetKnown = true;
    // Lifted cards are drawn above everything until they land.
    for (int card : wanted)
        bringToTop(card);
    if (!before.isEmpty())
        redraw(hWnd, before);
}

void CardTable::moveTo(HWnd hWnd, QPoint headAt)
{
    QRect before = movingBounds();
    int step = 0;
    for (int card : drag_.moving) {
        Record& r = record(card);
        r.x = headAt.x();
        r.y = headAt.y() + step;
        step += kStackStep;
    }
    QRect after = movingBounds();
    // Only the two rectangles the cards leave and enter are painted again.
    if (before.intersects(after)) {
        redraw(hWnd, before.united(after));
    } else {
        redraw(hWnd, before);
        redraw(hWnd, after);
    }
}

void CardTable::settle()
{
    std::vector<int> landed = drag_.moving;
    drag_ = Drag{};
    for (int card : landed)
        bringToTop(card);
}

void CardTable::DoDrag(HWnd hWnd, int x, int y)
{
    checkSurface(hWnd);
    if (!drag_.active || drag_.moving.empty())
        return;
    moveTo(hWnd, QPoint(x, y) - drag_.offset);
}

int CardTable::EndDrag(HWnd hWnd, int x, int y)
{
    checkSurface(hWnd);
    if (!drag_.active || drag_.moving.empty()) {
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
    drag_ = Drag{};
    DealCard(hWnd, card, x, y);
}

void CardTable::BlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y)
{
    checkSurface(hWnd);
    startMoving(hWnd, cards, n);
    moveTo(hWnd, QPoint(x, y) - drag_.offset);
}

int CardTable::EndBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y)
{
    BlockDrag(hWnd, cards, n, x, y);
    int target = droppedOn(QPoint(x, y));
    QRect area = movingBounds();
    settle();
    redraw(hWnd, area);
    return target;
}

void CardTable::ReturnBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y)
{
    checkSurface(hWnd);
    if (n < 1 || cards == nullptr)
        throw RuntimeError("Invalid stack");
    drag_ = Drag{};
    drag_.active = true;
    drag_.moving.assign(cards, cards + n);
    for (int card : drag_.moving)
        recordIndex(card);
    QRect before = movingBounds();
    int step = 0;
    for (int card : drag_.moving) {
        record(card).x = x;
        record(card).y = y + step;
        step += kStackStep;
    }
    QRect after = movingBounds();
    settle();
    redraw(hWnd, before);
    redraw(hWnd, after);
}

} // namespace quorvel
