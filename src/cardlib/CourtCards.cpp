// Jack, queen and king: a framed panel in the suit's colours holding the
// figure's headgear over a big letter, so the three differ at a glance by both
// the letter and the shape above it.
#include "cardlib/CardPainting.h"

namespace quorvel::art {
namespace {

// The edges lie on half units, so a pen one unit wide covers whole units at scale 1: the left line
// at 10.5 fills 10 to 11.
const QRectF kPanel(10.5, 18.5, 50, 59);
constexpr qreal kMidX = kWidth / 2.0;
const QColor kGold(0xe3, 0xae, 0x1a);
const QColor kGoldEdge(0x7a, 0x55, 0x00);

QColor panelTint(int suit)
{
    return IsRedSuit(suit) ? QColor(0xfd, 0xec, 0xe8) : QColor(0xe8, 0xee, 0xf7);
}

// Leaves its pen and brush set on the painter, so code drawing after it has to choose its own. The
// pen is centred on the path, so the edge reaches 0.4 beyond the outline.
void fillAndEdge(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& edge)
{
    p.setPen(QPen(edge, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void paintPanel(QPainter& p, int suit)
{
    p.setPen(QPen(SuitColour(suit), 1));
    p.setBrush(panelTint(suit));
    p.drawRect(kPanel);
    p.setPen(QPen(kGold, 1));
    p.setBrush(Qt::NoBrush);
    // The gold frame lies two units inside the suit's frame. Their lines fill 10 to 11 and 12 to
    // 13 on the left, which leaves one unit of tint between them.
    p.drawRect(kPanel.adjusted(2, 2, -2, -2));
}

void paintCrown(QPainter& p, int suit)
{
    QPainterPath crown;
    crown.moveTo(23, 38);
    crown.lineTo(23, 27);
    crown.lineTo(29.5, 32.5);
    crown.lineTo(kMidX, 24);
    crown.lineTo(41.5, 32.5);
    crown.lineTo(48, 27);
    crown.lineTo(48, 38);
    crown.closeSubpath();
    fillAndEdge(p, crown, kGold, kGoldEdge);

    QPainterPath balls;
    balls.addEllipse(QPointF(23, 26), 1.8, 1.8);
    balls.addEllipse(QPointF(kMidX, 23), 2, 2);
    balls.addEllipse(QPointF(48, 26), 1.8, 1.8);
    // Painted after the crown so that the balls cover the tips of its three points.
    fillAndEdge(p, balls, kGold, kGoldEdge);

    // Goes on last, over the lowest three units of the gold, from y 35 to the crown's base at 38.
    p.fillRect(QRectF(23, 35, 25, 3), SuitColour(suit));
}

void paintCoronet(QPainter& p, int suit)
{
    QPainterPath coronet;
    coronet.moveTo(24, 38);
    coronet.lineTo(24, 32);
    // Three arches side by side, each starting and ending at y 32. A curve climbs three quarters
    // of the way to its control points, so the outer arches peak at y 29 and the wider middle one
    // slightly higher, at about 28.6.
    coronet.cubicTo(26, 28, 28.5, 28, 30, 32);
    coronet.cubicTo(31, 27.5, 40, 27.5, 41, 32);
    coronet.cubicTo(42.5, 28, 45, 28, 47, 32);
    coronet.lineTo(47, 38);
    coronet.closeSubpath();
    fillAndEdge(p, coronet, kGold, kGoldEdge);

    QPainterPath pearls;
    for (qreal x : {24.5, 46.5})
        pearls.addEllipse(QPointF(x, 30.5), 1.6, 1.6);
    fillAndEdge(p, pearls, Qt::white, kGoldEdge);
    // The queen wears her suit as the coronet's jewel.
    DrawSuit(p, suit, QPointF(kMidX, 25), 8);
    p.fillRect(QRectF(24, 35.5, 23, 2.5), SuitColour(suit));
}

// Built from back to front: the cap covers the feather's root at (40, 33), and the brim, from y 34
// to 38, covers the cap's flat bottom at 35.
void paintPlumedCap(QPainter& p, int suit)
{
    QPainterPath feather;
    feather.moveTo(40, 33);
    feather.cubicTo(43, 26, 48, 21, 54, 20);
    feather.cubicTo(52, 25, 48, 30, 42, 34);
    feather.closeSubpath();
    fillAndEdge(p, feather, QColor(0xf6, 0xe7, 0xb0), kGoldEdge);

    QPainterPath cap;
    cap.moveTo(25, 35);
    cap.cubicTo(25, 26.5, 46, 26.5, 46, 35);
    cap.closeSubpath();
    fillAndEdge(p, cap, SuitColour(suit), SuitColour(suit).darker(150));

    QPainterPath brim;
    brim.addRoundedRect(QRectF(21, 34, 29, 4), 2, 2);
    fillAndEdge(p, brim, kGold, kGoldEdge);
}

} // namespace

// The value must be 11, 12 or 13, because it also indexes the three letters. The helpers change
// pen, brush and font freely; the save and restore here keep that from the caller.
void PaintCourt(QPainter& p, int suit, int value)
{
    p.save();
    paintPanel(p, suit);
    switch (value) {
    case 11: paintPlumedCap(p, suit); break;
    case 12: paintCoronet(p, suit); break;
    default: paintCrown(p, suit); break;
    }

    QFont letterFont(QStringLiteral("DejaVu Serif"));
    letterFont.setBold(true);
    letterFont.setPixelSize(27);
    p.setFont(letterFont);
    p.setPen(SuitColour(suit));
    static const char* const letters[] = {"J", "Q", "K"};
    // The box starts at y 40, just below the headgear's base at 38, and ends at 74, inside the
    // gold frame's lower line at 75.5.
    p.drawText(QRectF(kPanel.left(), 40, kPanel.width(), 34), Qt::AlignCenter,
               QString::fromLatin1(letters[value - 11]));
    // The small suits stand at x 18.5 and 52.5, level with the middle of the letter's box: 40 + 34
    // / 2 = 57.
    for (qreal x : {kPanel.left() + 8, kPanel.right() - 8})
        DrawSuit(p, suit, QPointF(x, 57), 7.5);
    p.restore();
}

} // namespace quorvel::art
