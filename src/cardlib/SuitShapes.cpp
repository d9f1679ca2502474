// The four suits as vector shapes, so they stay sharp at any size and any
// device pixel ratio and look the same whatever fonts the machine has.
#include "cardlib/CardPainting.h"

namespace quorvel::art {
namespace {

QPainterPath heart()
{
    QPainterPath path;
    path.moveTo(0, 46);
    path.cubicTo(-14, 28, -48, 10, -48, -18);
    path.cubicTo(-48, -36, -36, -46, -23, -46);
    path.cubicTo(-12, -46, -3, -39, 0, -28);
    path.cubicTo(3, -39, 12, -46, 23, -46);
    path.cubicTo(36, -46, 48, -36, 48, -18);
    path.cubicTo(48, 10, 14, 28, 0, 46);
    path.closeSubpath();
    return path;
}

QPainterPath diamond()
{
    QPainterPath path;
    path.moveTo(0, -50);
    path.quadTo(17, -20, 38, 0);
    path.quadTo(17, 20, 0, 50);
    path.quadTo(-17, 20, -38, 0);
    path.quadTo(-17, -20, 0, -50);
    path.closeSubpath();
    return path;
}

// The flared foot shared by spades and clubs, from the body down to y 50.
void addStem(QPainterPath& path, qreal top)
{
    QPainterPath stem;
    stem.moveTo(-4, top);
    stem.cubicTo(-5, 32, -11, 44, -21, 50);
    stem.lineTo(21, 50);
    stem.cubicTo(11, 44, 5, 32, 4, top);
    stem.closeSubpath();
    path = path.united(stem);
}

QPainterPath spade()
{
    QPainterPath path;
    path.moveTo(0, -50);
    path.cubicTo(-10, -32, -48, -14, -48, 10);
    path.cubicTo(-48, 26, -36, 35, -24, 35);
    path.cubicTo(-14, 35, -6, 30, -3, 22);
    path.lineTo(3, 22);
    path.cubicTo(6, 30, 14, 35, 24, 35);
    path.cubicTo(36, 35, 48, 26, 48, 10);
    path.cubicTo(48, -14, 10, -32, 0, -50);
    path.closeSubpath();
    addStem(path, 18);
    return path;
}

QPainterPath club()
{
    constexpr qreal r = 22;
    QPainterPath leaves;
    leaves.addEllipse(QPointF(0, -26), r, r);
    QPainterPath left;
    left.addEllipse(QPointF(-25, 9), r, r);
    QPainterPath right;
    right.addEllipse(QPointF(25, 9), r, r);
    QPainterPath heart;
    heart.addPolygon(QPolygonF({QPointF(0, -26), QPointF(-25, 9), QPointF(25, 9)}));
    heart.closeSubpath();
    QPainterPath path = leaves.united(left).united(right).united(heart);
    addStem(path, 8);
    return path;
}

} // namespace

const QPainterPath& SuitShape(int suit)
{
    // Built once per thread: the shapes are unions of curves, which cost more
    // than filling, and a path fills caches of its own the first time it is
    // painted, so two threads painting one path would race.
    thread_local const QPainterPath shapes[] = {club(), diamond(), spade(), heart()};
    return shapes[(suit - 1) & 3];
}

bool IsRedSuit(int suit)
{
    return suit == kDiamonds || suit == kHearts;
}

QColor SuitColour(int suit)
{
    return IsRedSuit(suit) ? QColor(0xcc, 0x10, 0x1c) : QColor(0x14, 0x14, 0x14);
}

void FillSuit(QPainter& p, int suit, QPointF centre, qreal size, const QBrush& brush, bool upsideDown)
{
    p.save();
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    p.scale(size / 100, size / 100);
    p.fillPath(SuitShape(suit), brush);
    p.restore();
}

} // namespace quorvel::art
