// The two jokers: a jester's cap with bells, one red and gold, one black and
// silver, with "JOKER" across the corners.
#include "cardlib/CardPainting.h"

namespace quorvel::art {
namespace {

constexpr qreal kMidX = kWidth / 2.0;

// The main colour also serves for the lettering and the row of suits; the second fills the cap's
// middle horn and the diamonds on its band.
struct JokerColours {
    QColor main;
    QColor second;
    QColor edge;
};

JokerColours coloursFor(bool red)
{
    if (red)
        return {SuitColour(kHearts), QColor(0xe3, 0xae, 0x1a), QColor(0x6a, 0x10, 0x10)};
    return {SuitColour(kSpades), QColor(0xb4, 0xba, 0xc4), QColor(0x10, 0x10, 0x10)};
}

// The point is the left end of the text's baseline, not its top corner. Font and pen stay changed
// afterwards.
void paintIndexOnce(QPainter& p, const QColor& colour)
{
    QFont font = IndexFont(10);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(3, 12), QStringLiteral("JOKER"));
}

void fillAndEdge(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& edge)
{
    p.setPen(QPen(edge, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void paintCap(QPainter& p, const JokerColours& c)
{
    QPainterPath left;
    left.moveTo(18, 60);
    left.cubicTo(15, 50, 11, 40, 9, 30);
    left.cubicTo(17, 35, 27, 44, 31, 59);
    left.closeSubpath();
    QPainterPath right;
    // The left horn mirrored, with each x replaced by kWidth - x; a change to one horn has to be
    // made in both.
    right.moveTo(kWidth - 18, 60);
    right.cubicTo(kWidth - 15, 50, kWidth - 11, 40, kWidth - 9, 30);
    right.cubicTo(kWidth - 17, 35, kWidth - 27, 44, kWidth - 31, 59);
    right.closeSubpath();
    QPainterPath middle;
    middle.moveTo(27, 60);
    middle.cubicTo(29, 46, 31, 33, kMidX, 22);
    middle.cubicTo(40, 33, 42, 46, 44, 60);
    middle.closeSubpath();
    fillAndEdge(p, left, c.main, c.edge);
    fillAndEdge(p, right, c.main, c.edge);
    // Painted after the side horns, since it overlaps their inner edges: it starts at x 27, while
    // the left horn reaches 31.
    fillAndEdge(p, middle, c.second, c.edge);

    QPainterPath bells;
    bells.addEllipse(QPointF(9, 29), 3, 3);
    bells.addEllipse(QPointF(kWidth - 9, 29), 3, 3);
    bells.addEllipse(QPointF(kMidX, 21), 3, 3);
    fillAndEdge(p, bells, QColor(0xe3, 0xae, 0x1a), c.edge);

    QPainterPath band;
    band.addRoundedRect(QRectF(16, 58, kWidth - 32, 7), 2, 2);
    // Covers the open ends of the three horns, which stop at about y 60, within the band's 58 to
    // 65.
    fillAndEdge(p, band, c.main, c.edge);
    // Harlequin diamonds along the band.
    for (int i = 0; i < 5; ++i) {
        // Centres run from 20.5 to 50.5. At 7.5 apart and 2.6 to each side, neighbours keep a gap
        // of 2.3.
        qreal x = 20.5 + i * 7.5;
        QPainterPath diamond;
        diamond.moveTo(x, 58.8);
        diamond.lineTo(x + 2.6, 61.5);
        diamond.lineTo(x, 64.2);
        diamond.lineTo(x - 2.6, 61.5);
        diamond.closeSubpath();
        p.fillPath(diamond, c.second);
    }
}

} // namespace

void PaintJoker(QPainter& p, bool red)
{
    JokerColours colours = coloursFor(red);
    p.save();
    paintIndexOnce(p, colours.main);
    p.save();
    // The move must come before the turn: the text's start at (3, 12) then lands at (kWidth - 3,
    // kHeight - 12), upside down in the opposite corner. The inner restore undoes both before the
    // cap is painted.
    p.translate(kWidth, kHeight);
    p.rotate(180);
    paintIndexOnce(p, colours.main);
    p.restore();

    paintCap(p, colours);
    // Offsets of -13.5, -4.5, 4.5 and 13.5 centre the row under the cap. All four take the joker's
    // main colour, not their own.
    for (int suit = 1; suit <= 4; ++suit)
        FillSuit(p, suit, QPointF(kMidX - 13.5 + 9 * (suit - 1), 72), 7, colours.main);
    p.restore();
}

} // namespace quorvel::art
