// Four card backs: a white margin round a coloured field with a pattern of
// its own, so the designs differ by colour and by pattern.
#include "cardlib/CardArt.h"
#include "cardlib/CardPainting.h"

namespace quorvel {
namespace {

using art::kHeight;
using art::kWidth;

const QRectF kField(3.5, 3.5, kWidth - 7, kHeight - 7);
const QPointF kCentre(kWidth / 2.0, kHeight / 2.0);

// Blue with a fine diagonal lattice.
void latticeBack(QPainter& p)
{
    const QColor ground(0x1c, 0x48, 0x96);
    p.fillRect(kField, ground);
    p.setPen(QPen(QColor(0x7c, 0xa6, 0xe8), 0.8));
    constexpr qreal step = 6;
    for (qreal d = -kHeight; d < kWidth + kHeight; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + kHeight, kHeight));
        p.drawLine(QPointF(d, 0), QPointF(d - kHeight, kHeight));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawEllipse(kCentre, 15, 15);
    art::FillSuit(p, art::kSpades, kCentre, 18, Qt::white);
}

// Red with rows of diamonds.
void diamondBack(QPainter& p)
{
    p.fillRect(kField, QColor(0xa8, 0x14, 0x22));
    const QColor diamond(0xd8, 0x44, 0x44);
    const QColor dot(0xf4, 0xd0, 0x70);
    constexpr qreal across = 8;
    constexpr qreal down = 10;
    int row = 0;
    for (qreal y = 0; y < kHeight + down; y += down / 2, ++row) {
        for (qreal x = (row % 2) * across / 2; x < kWidth + across; x += across) {
            QPainterPath shape;
            shape.moveTo(x, y - down / 2 + 1);
            shape.lineTo(x + across / 2 - 1, y);
            shape.lineTo(x, y + down / 2 - 1);
            shape.lineTo(x - across / 2 + 1, y);
            shape.closeSubpath();
            p.fillPath(shape, diamond);
            p.fillRect(QRectF(x - 0.6, y - 0.6, 1.2, 1.2), dot);
        }
    }
}

// Green with nested frames round a medallion of the four suits.
void medallionBack(QPainter& p)
{
    const QColor dark(0x17, 0x5e, 0x32);
    const QColor light(0x2b, 0x86, 0x4c);
    for (int i = 0; i < 12; ++i) {
        qreal inset = 3.5 * i;
        QRectF ring = kField.adjusted(inset, inset, -inset, -inset);
        if (ring.width() <= 0)
            break;
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 == 0 ? dark : light);
        p.drawRoundedRect(ring, 3, 3);
    }
    p.setPen(QPen(QColor(0xf0, 0xd8, 0x80), 1));
    p.setBrush(dark);
    p.drawEllipse(kCentre, 19, 19);
    const QPointF offsets[] = {{0, -9}, {9, 0}, {0, 9}, {-9, 0}};
    for (int suit = 1; suit <= 4; ++suit)
        art::FillSuit(p, suit, kCentre + offsets[suit - 1], 10, Qt::white);
}

// Purple with staggered golden stars.
void starBack(QPainter& p)
{
    p.fillRect(kField, QColor(0x4a, 0x24, 0x78));
    const QColor star(0xe8, 0xc0, 0x50);
    constexpr qreal across = 12;
    constexpr qreal down = 12.5;
    // Rows counted out from the centre keep the pattern symmetric and whole.
    for (int row = -3; row <= 3; ++row) {
        qreal y = kCentre.y() + row * down;
        bool even = row % 2 == 0;
        for (int col = -2; col <= (even ? 2 : 1); ++col) {
            qreal x = kCentre.x() + col * across + (even ? 0 : across / 2);
            p.fillPath(art::StarPath(QPointF(x, y), 4, 1.7), star);
        }
    }
}

} // namespace

QImage RenderCardBack(int design, qreal devicePixelRatio)
{
    if (design < 1 || design > 4)
        return {};
    QImage image = art::BlankCard(devicePixelRatio);
    QPainter p(&image);
    art::PrepareToPaint(p);

    p.save();
    QPainterPath field;
    field.addRoundedRect(kField, 3, 3);
    p.setClipPath(field);
    switch (design) {
    case 1: latticeBack(p); break;
    case 2: diamondBack(p); break;
    case 3: medallionBack(p); break;
    default: starBack(p); break;
    }
    p.restore();
    // A thin frame hides the pattern's cut edge.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20, 0x90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kField, 3, 3);
    return image;
}

} // namespace quorvel
