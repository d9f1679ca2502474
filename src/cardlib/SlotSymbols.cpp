// The marks of empty slots on the dark table: a faint sunken outline, and in
// it what the slot is for. A foundation shows a ring round an ace's letter:
// an ace starts it and the suit is built up from there; or, where the slot
// takes one suit, that suit in its own colour, outlined in the ring's grey
// so that a black suit shows on the dark table too. A free cell shows
// the corners of a card laid in it: any one card may rest there. Both are
// drawn in thin grey lines on the table's own colour, so neither is taken for
// a card, and they differ in shape from each other at a glance. The spare
// mark is a plain ring.
#include "cardlib/CardArt.h"
#include "cardlib/CardPainting.h"

#include <QPainterPath>

namespace quorvel {
namespace {

using art::kHeight;
using art::kWidth;

const QColor kOutline(0x78, 0x78, 0x78);
const QColor kMark(0x8c, 0x8c, 0x8c);

constexpr qreal kLine = 3;

void paintSlot(QPainter& p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(0, 0, 0, 0x28));
    p.drawRoundedRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3), 4, 4);
}

QPointF centre() { return QPointF(kWidth / 2.0, kHeight / 2.0); }

void paintFoundation(QPainter& p)
{
    p.drawEllipse(centre(), 23, 23);
    // The letter A, drawn rather than set in a font so that it looks the
    // same wherever the game runs.
    const QPointF c = centre();
    QPainterPath letter;
    letter.moveTo(c + QPointF(-9, 11));
    letter.lineTo(c + QPointF(0, -12));
    letter.lineTo(c + QPointF(9, 11));
    letter.moveTo(c + QPointF(-5.5, 3));
    letter.lineTo(c + QPointF(5.5, 3));
    p.drawPath(letter);
}

void paintFreeCell(QPainter& p)
{
    // The corners of a card a little smaller than the slot.
    constexpr qreal inset = 9;
    constexpr qreal arm = 12;
    const QRectF card(inset, inset + 2, kWidth - 2 * inset, kHeight - 2 * inset - 4);
    QPainterPath corners;
    for (const QPointF& corner : {card.topLeft(), card.topRight(), card.bottomLeft(), card.bottomRight()}) {
        const qreal towardsX = corner.x() < kWidth / 2.0 ? arm : -arm;
        const qreal towardsY = corner.y() < kHeight / 2.0 ? arm : -arm;
        corners.moveTo(corner + QPointF(towardsX, 0));
        corners.lineTo(corner);
        corners.lineTo(corner + QPointF(0, towardsY));
    }
    p.drawPath(corners);
}

void paintSuitFoundation(QPainter& p, int suit)
{
    p.drawEllipse(centre(), 23, 23);
    art::FillSuit(p, suit, centre(), 24, art::SuitColour(suit));
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(centre());
    p.scale(24 / 100.0, 24 / 100.0);
    p.setPen(QPen(kMark, 1.2 * 100 / 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(art::SuitShape(suit));
    p.restore();
}

} // namespace

QImage RenderSymbol(int symbol, qreal devicePixelRatio)
{
    const bool suited = symbol >= 11 && symbol <= 14;
    if ((symbol < 1 || symbol > 3) && !suited)
        return {};
    QImage image = art::BlankPicture(devicePixelRatio);
    QPainter p(&image);
    art::PrepareToPaint(p);
    paintSlot(p);
    p.setPen(QPen(kMark, kLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (suited)
        paintSuitFoundation(p, symbol - 10);
    else if (symbol == 1)
        paintFoundation(p);
    else if (symbol == 2)
        p.drawEllipse(centre(), 17, 17);
    else
        paintFreeCell(p);
    return image;
}

} // namespace quorvel
