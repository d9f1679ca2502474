// Placeholder pictures: plain cards with their rank and suit written in the
// corner. The real art replaces this file.
#include "cardlib/CardArt.h"

#include <QPainter>
#include <QString>

namespace quorvel {
namespace {

// Callers paint in 71 x 96 units at any dpr, since the image carries the ratio: at 2 it holds 142
// x 192 pixels. A new QImage is uninitialised, hence the fill.
QImage blank(qreal dpr)
{
    QImage image(QSize(71, 96) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage RenderCardFace(int id, qreal dpr)
{
    bool known = (id >= 1 && id <= 61) || id == 110 || id == 111;
    if (!known)
        return {};
    QImage image = blank(dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    // The one-wide pen straddles its path, so the half-unit inset keeps the outline inside: 0.5 +
    // 70 + 0.5 = 71.
    p.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 4, 4);
    static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char* suits[] = {"C", "D", "S", "H"};
    // Ids run suit by suit, 13 ranks each: 15 gives rank index 1 and suit index 1, "2D". The test
    // for jokers comes first because their ids also exceed 52.
    QString label = id > 100 ? QStringLiteral("JOKER")
        : id > 52            ? QStringLiteral("*%1").arg(id)
                             : QString::fromLatin1(ranks[(id - 1) % 13]) + suits[(id - 1) / 13];
    bool red = id <= 52 && ((id - 1) / 13) % 2 == 1;
    p.setPen(red ? Qt::red : Qt::black);
    p.drawText(QRectF(3, 1, 65, 14), Qt::AlignLeft | Qt::AlignTop, label);
    return image;
}

QImage RenderCardBack(int design, qreal dpr)
{
    if (design < 1 || design > 4)
        return {};
    QImage image = blank(dpr);
    QPainter p(&image);
    static const QColor colours[] = {Qt::darkBlue, Qt::darkRed, Qt::darkGreen, Qt::darkMagenta};
    // The range check above keeps this index within 0 to 3.
    p.setBrush(colours[design - 1]);
    p.setPen(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 4, 4);
    return image;
}

QImage RenderSymbol(int symbol, qreal dpr)
{
    if (symbol < 1 || symbol > 3)
        return {};
    QImage image = blank(dpr);
    QPainter p(&image);
    // No brush is set, so the inside stays transparent and only the outline and cross cover the
    // table.
    p.setPen(QPen(QColor(0x80, 0xc0, 0x80), 2));
    p.drawRoundedRect(QRectF(1, 1, 69, 94), 4, 4);
    if (symbol == 1) {
        p.drawLine(QPointF(10, 10), QPointF(61, 86));
        p.drawLine(QPointF(61, 10), QPointF(10, 86));
    }
    return image;
}

} // namespace quorvel
