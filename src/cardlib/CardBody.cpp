// What every card picture shares: the rounded card with its edge, and the
// corner index.
#include "cardlib/CardPainting.h"

#include <QFontMetricsF>

namespace quorvel::art {
namespace {

constexpr qreal kIndexLeft = 3;
constexpr qreal kIndexBaseline = 13;
constexpr qreal kIndexFontSize = 13;
constexpr qreal kIndexSuitSize = 10;

void paintIndexOnce(QPainter& p, const QString& rank, int suit, const QColor& colour)
{
    QFont font = IndexFont(kIndexFontSize);
    // Two digits must leave room for the suit beside them.
    if (rank.size() > 1)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(kIndexLeft, kIndexBaseline), rank);
    if (suit == 0)
        return;
    qreal textRight = kIndexLeft + QFontMetricsF(font).horizontalAdvance(rank);
    QPointF centre(textRight + 1 + kIndexSuitSize / 2, kIndexBaseline - kIndexSuitSize / 2 + 0.5);
    DrawSuit(p, suit, centre, kIndexSuitSize);
}

} // namespace

QImage BlankPicture(qreal devicePixelRatio)
{
    QImage image(QSize(kWidth, kHeight) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

void PrepareToPaint(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPainterPath CardOutline()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), kCornerRadius, kCornerRadius);
    return path;
}

void PaintCardBody(QPainter& p, const QBrush& fill)
{
    // A dark edge keeps a white card apart from the white card it covers.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(fill);
    p.drawPath(CardOutline());
}

QFont IndexFont(qreal pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(pixelSize));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void PaintCornerIndex(QPainter& p, const QString& rank, int suit, const QColor& colour)
{
    paintIndexOnce(p, rank, suit, colour);
    // Turning half round about the card's centre keeps the pixel grid.
    p.save();
    p.translate(kWidth, kHeight);
    p.rotate(180);
    paintIndexOnce(p, rank, suit, colour);
    p.restore();
}

} // namespace quorvel::art
