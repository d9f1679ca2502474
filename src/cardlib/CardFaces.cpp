// The faces of the deck: the corner index, then the pips in their classic
// places for ace to ten, or a court panel for jack, queen and king.
#include "cardlib/CardArt.h"
#include "cardlib/CardPainting.h"
#include "common/CardIdentity.h"

#include <span>

namespace quorvel {
namespace {

using art::kWidth;

// The pips' three columns and the rows they stand in, between the two corner
// indexes.
constexpr qreal kLeft = 18;
constexpr qreal kCentre = kWidth / 2.0;
// Mirrors the left column about the centre: 71 - 18 = 53, so both lie 17.5 from 35.5.
constexpr qreal kRight = kWidth - kLeft;
constexpr qreal kTop = 24;
constexpr qreal kBottom = 72;
// At 48, half the card's height of 96, so rows placed evenly about it match when the card is
// turned half round.
constexpr qreal kMiddle = (kTop + kBottom) / 2;
// Four rows for the nine and the ten.
constexpr qreal kRow2 = kTop + (kBottom - kTop) / 3;
// With the row above, this splits the 48 pixels from top to bottom into steps of 16: rows at 24,
// 40, 56 and 72.
constexpr qreal kRow3 = kTop + 2 * (kBottom - kTop) / 3;
constexpr qreal kPipSize = 12.5;
constexpr qreal kAceSize = 36;

// A pip's centre in table pixels; the painter's scale turns it into device pixels.
struct Pip {
    qreal x;
    qreal y;
};

// The span owns nothing, so the arrays are static to outlive the call. A value outside 2 to 10
// gives an empty span, which draws no pips.
std::span<const Pip> pipLayout(int value)
{
    static constexpr Pip two[] = {{kCentre, kTop}, {kCentre, kBottom}};
    static constexpr Pip three[] = {{kCentre, kTop}, {kCentre, kMiddle}, {kCentre, kBottom}};
    static constexpr Pip four[] = {{kLeft, kTop}, {kRight, kTop}, {kLeft, kBottom}, {kRight, kBottom}};
    static constexpr Pip five[] = {{kLeft, kTop}, {kRight, kTop}, {kCentre, kMiddle},
                                   {kLeft, kBottom}, {kRight, kBottom}};
    static constexpr Pip six[] = {{kLeft, kTop},    {kRight, kTop},    {kLeft, kMiddle},
                                  {kRight, kMiddle}, {kLeft, kBottom}, {kRight, kBottom}};
    // The odd pip stands only in the upper half, at (24 + 48) / 2 = 36, so a seven differs when
    // turned round.
    static constexpr Pip seven[] = {{kLeft, kTop},    {kRight, kTop},   {kCentre, (kTop + kMiddle) / 2},
                                    {kLeft, kMiddle}, {kRight, kMiddle}, {kLeft, kBottom},
                                    {kRight, kBottom}};
    static constexpr Pip eight[] = {{kLeft, kTop},    {kRight, kTop},    {kCentre, (kTop + kMiddle) / 2},
                                    {kLeft, kMiddle}, {kRight, kMiddle}, {kCentre, (kMiddle + kBottom) / 2},
                                    {kLeft, kBottom}, {kRight, kBottom}};
    static constexpr Pip nine[] = {{kLeft, kTop},   {kRight, kTop},   {kLeft, kRow2},
                                   {kRight, kRow2}, {kCentre, kMiddle}, {kLeft, kRow3},
                                   {kRight, kRow3}, {kLeft, kBottom}, {kRight, kBottom}};
    // The two centre pips lie halfway between outer rows, at 32 and 64.
    static constexpr Pip ten[] = {{kLeft, kTop},    {kRight, kTop},   {kCentre, (kTop + kRow2) / 2},
                                  {kLeft, kRow2},   {kRight, kRow2},  {kLeft, kRow3},
                                  {kRight, kRow3},  {kCentre, (kRow3 + kBottom) / 2},
                                  {kLeft, kBottom}, {kRight, kBottom}};
    switch (value) {
    case 2: return two;
    case 3: return three;
    case 4: return four;
    case 5: return five;
    case 6: return six;
    case 7: return seven;
    case 8: return eight;
    case 9: return nine;
    case 10: return ten;
    default: return {};
    }
}

void paintPips(QPainter& p, int suit, int value)
{
    if (value == 1) {
        art::DrawSuit(p, suit, QPointF(kCentre, kMiddle), kAceSize);
        return;
    }
    // The test is strict, so a pip exactly on the middle row stays upright; only those below it
    // are turned over.
    for (const Pip& pip : pipLayout(value))
        art::DrawSuit(p, suit, QPointF(pip.x, pip.y), kPipSize, pip.y > kMiddle);
}

// The value indexes the table directly and must be 1 to 13, so only deck cards may come here.
QString rankText(int value)
{
    static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(ranks[value - 1]);
}

} // namespace

// The ids accepted here are the ones CardArt::Draws reports for a face; a new kind of face has to
// be added to both.
QImage RenderCardFace(int id, qreal devicePixelRatio)
{
    bool deck = IsDeckCard(id);
    bool festive = IsFestiveFace(id);
    bool joker = IsJoker(id);
    if (!deck && !festive && !joker)
        return {};

    // The image shares its pixels with the kept blank until the painter opens on it and detaches a
    // copy, so the blank stays clean for the next card.
    QImage image = art::BlankCard(devicePixelRatio);
    QPainter p(&image);
    art::PrepareToPaint(p);
    if (joker) {
        art::PaintJoker(p, id == kJoker1);
    } else if (festive) {
        art::PaintFestiveFace(p, id);
    } else {
        // By the deck's numbering, id 24 is 13 * (2 - 1) + 11: suit 2, value 11, which takes the
        // court branch.
        int suit = SuitOf(id);
        int value = RankOf(id);
        art::PaintCornerIndex(p, rankText(value), suit, art::SuitColour(suit));
        if (value > 10)
            art::PaintCourt(p, suit, value);
        else
            paintPips(p, suit, value);
    }
    return image;
}

} // namespace quorvel
