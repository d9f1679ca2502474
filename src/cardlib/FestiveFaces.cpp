// Faces 53..61, seen only in the win celebration's rows: medallions of the
// four suits and stars, in bright colours.
#include "cardlib/CardPainting.h"

#include <cmath>
#include <numbers>

namespace quorvel::art {
namespace {

constexpr qreal kMidX = kWidth / 2.0;
constexpr qreal kMidY = kHeight / 2.0;
const QPointF kCentre(kMidX, kMidY);
const QColor kGold(0xe8, 0xb0, 0x10);
const QColor kGoldEdge(0x8a, 0x60, 0x00);

// Counts whole turns from straight up, and clockwise because y grows downwards: 0 is above the
// centre, and 0.25 gives the angle 0, to the right of it.
QPointF onCircle(qreal radius, qreal turns)
{
    qreal angle = 2 * std::numbers::pi * turns - std::numbers::pi / 2;
    return kCentre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

// The notches lie at 0.42 of the outer radius, so a star of 8.5 has an inner radius of 3.57. The
// pen and brush stay changed afterwards.
void fillStar(QPainter& p, QPointF centre, qreal outer, const QColor& colour, const QColor& edge)
{
    p.setPen(QPen(edge, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(StarPath(centre, outer, outer * 0.42));
}

// The two places are swapped by a half turn of the card, but both stars stand upright.
void cornerStars(QPainter& p)
{
    for (QPointF at : {QPointF(9, 9), QPointF(kWidth - 9, kHeight - 9)})
        fillStar(p, at, 5.5, kGold, kGoldEdge);
}

void suitMedallion(QPainter& p, int suit)
{
    p.setPen(QPen(kGoldEdge, 1));
    p.setBrush(kGold);
    p.drawEllipse(kCentre, 21, 21);
    p.setBrush(SuitColour(suit));
    // The smaller disc leaves a gold ring four units wide, and keeps the gold edge because only
    // the brush was changed.
    p.drawEllipse(kCentre, 17, 17);
    FillSuit(p, suit, kCentre, 20, Qt::white);
    // Eight stars an eighth of a turn apart. Their inner reach, 29 - 3.5 = 25.5, stays clear of
    // the disc of 21.
    for (int i = 0; i < 8; ++i)
        fillStar(p, onCircle(29, i / 8.0), 3.5, kGold, kGoldEdge);
}

void bigStar(QPainter& p)
{
    p.setPen(QPen(QColor(0xa0, 0x10, 0x20), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kGold);
    p.drawPath(StarPath(kCentre, 27, 11.5));
    // Fits wholly inside the gold star, whose notches are 11.5 from the centre.
    fillStar(p, kCentre, 8, Qt::white, kGoldEdge);
}

void ringOfStars(QPainter& p)
{
    static const QColor colours[] = {QColor(0xd6, 0x2a, 0x2a), QColor(0xf0, 0x9a, 0x10),
                                     QColor(0x2a, 0xa0, 0x3c), QColor(0x20, 0x70, 0xd0),
                                     QColor(0x8a, 0x3c, 0xc0)};
    // One star for each colour, so the count and the table must change together. Each reaches in
    // to 22 - 8.5 = 13.5, which leaves room for the middle star of 9.
    for (int i = 0; i < 5; ++i)
        fillStar(p, onCircle(22, i / 5.0), 8.5, colours[i], colours[i].darker(160));
    fillStar(p, kCentre, 9, kGold, kGoldEdge);
}

void sunburst(QPainter& p)
{
    p.save();
    QPainterPath inside;
    inside.addRoundedRect(QRectF(5, 18, kWidth - 10, kHeight - 36), 3, 3);
    // The rays are drawn 60 long without regard to the panel, and this clip cuts them to its
    // rounded outline. It lasts until the restore below.
    p.setClipPath(inside);
    p.fillPath(inside, QColor(0xff, 0xf4, 0xd0));
    constexpr int rays = 16;
    // Steps over every second slice, so 8 of the 16 are painted and the pale ground shows between
    // them. The first ray covers turns 0 to 1/16.
    for (int i = 0; i < rays; i += 2) {
        QPainterPath ray;
        ray.moveTo(kCentre);
        ray.lineTo(onCircle(60, i / qreal(rays)));
        ray.lineTo(onCircle(60, (i + 1) / qreal(rays)));
        ray.closeSubpath();
        p.fillPath(ray, QColor(0xf5, 0xb8, 0x30));
    }
    p.restore();
    fillStar(p, kCentre, 14, QColor(0xd0, 0x20, 0x30), QColor(0x70, 0x00, 0x10));
}

void confetti(QPainter& p)
{
    // The suit counts from 1 and the colour from 0, as an index into the table below. The two are
    // independent: the first piece is a heart, suit 4, in colour 0.
    struct Bit {
        qreal x, y, size;
        int suit;
        int colour;
    };
    static const QColor colours[] = {QColor(0xd6, 0x2a, 0x2a), QColor(0x20, 0x70, 0xd0),
                                     QColor(0x2a, 0xa0, 0x3c), QColor(0xf0, 0x9a, 0x10)};
    static constexpr Bit bits[] = {
        {18, 26, 10, 4, 0}, {40, 22, 8, 1, 1},  {56, 32, 11, 2, 3}, {28, 42, 9, 3, 2},
        {49, 52, 10, 4, 1}, {16, 58, 11, 2, 2}, {36, 64, 8, 1, 0},  {54, 72, 9, 3, 3},
        {22, 76, 8, 4, 1},  {38, 46, 7, 2, 0},
    };
    for (const Bit& bit : bits)
        FillSuit(p, bit.suit, QPointF(bit.x, bit.y), bit.size, colours[bit.colour]);
}

// Layered from the back: the tails' tops at y 50 disappear under the blue disc, which reaches down
// to about 61. That disc is a star of 14 shallow points between radius 17 and 21, which gives it a
// pleated rim.
void rosette(QPainter& p)
{
    const QColor blue(0x1d, 0x4f, 0xa8);
    QPainterPath tails;
    tails.moveTo(30, 50);
    tails.lineTo(20, 80);
    tails.lineTo(26, 76);
    tails.lineTo(30, 82);
    tails.lineTo(36, 54);
    tails.moveTo(41, 50);
    tails.lineTo(51, 80);
    tails.lineTo(45, 76);
    tails.lineTo(41, 82);
    tails.lineTo(35, 54);
    p.fillPath(tails, blue.darker(120));
    QPointF centre(kMidX, 40);
    p.setPen(QPen(blue.darker(160), 0.8));
    p.setBrush(blue);
    p.drawPath(StarPath(centre, 21, 17, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 13, 13);
    fillStar(p, centre, 11, kGold, kGoldEdge);
}

} // namespace

// Ids 53 to 56 become suits 1 to 4, so 53 shows a club and 56 a heart. An id without a case of its
// own gets the rosette. The corner stars go first, so a motif that reaches them paints over them.
void PaintFestiveFace(QPainter& p, int id)
{
    p.save();
    cornerStars(p);
    switch (id) {
    case 53:
    case 54:
    case 55:
    case 56: suitMedallion(p, id - 52); break;
    case 57: bigStar(p); break;
    case 58: ringOfStars(p); break;
    case 59: sunburst(p); break;
    case 60: confetti(p); break;
    default: rosette(p); break;
    }
    p.restore();
}

} // namespace quorvel::art
