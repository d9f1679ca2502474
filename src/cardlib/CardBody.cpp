// What every card picture shares: the rounded card with its edge, and the
// corner index.
#include "cardlib/CardPainting.h"

#include "cardlib/CardArt.h"

#include <QFontMetricsF>

#include <algorithm>

namespace quorvel::art {
namespace {

constexpr qreal kIndexLeft = 3;
constexpr qreal kIndexBaseline = 13;
constexpr qreal kIndexFontSize = kCardIndexPixels;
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
    QImage image(PictureSize(devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

QImage BlankCard(qreal devicePixelRatio)
{
    // Kept per thread, so that pictures may be rendered on any thread.
    thread_local qreal keptRatio = 0;
    thread_local QImage kept;
    if (kept.isNull() || keptRatio != devicePixelRatio) {
        kept = BlankPicture(devicePixelRatio);
        QPainter p(&kept);
        PrepareToPaint(p);
        PaintCardBody(p, Qt::white);
        keptRatio = devicePixelRatio;
    }
    return kept; // shared until painted on
}

void PrepareToPaint(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // At a fractional ratio the picture's pixels fall a little short of the
    // card's size at that ratio. The drawing is stretched by that little, so
    // the card's edge still lies on the picture's last row and column instead
    // of being cut off there. Below a ratio of 1 the painter paints at 1 all
    // the same, and the stretch has to make up the whole shrink.
    const QPaintDevice* picture = p.device();
    const qreal painterScale = std::max<qreal>(1, picture->devicePixelRatio());
    const qreal stretchX = picture->width() / (kWidth * painterScale);
    const qreal stretchY = picture->height() / (kHeight * painterScale);
    if (stretchX != 1 || stretchY != 1)
        p.scale(stretchX, stretchY);
}

QPainterPath CardOutline(qreal edge)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(edge / 2, edge / 2, kWidth - edge, kHeight - edge), kCornerRadius, kCornerRadius);
    return path;
}

void PaintCardBody(QPainter& p, const QBrush& fill)
{
    // A dark edge keeps a white card apart from the white card it covers.
    // Below one device pixel to the table pixel a one-pixel edge would only
    // half cover the picture's outer pixels, and the table would show through
    // them: the edge stays a whole device pixel wide, inset by half of that.
    const qreal devicePixels = p.device()->width() / qreal(kWidth);
    const qreal edge = std::max<qreal>(1, 1 / devicePixels);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), edge));
    p.setBrush(fill);
    p.drawPath(CardOutline(edge));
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
