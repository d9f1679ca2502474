// The marks of empty slots on the dark table: a faint sunken outline, with an
// X for a foundation and an O for the spare mark.
#include "cardlib/CardArt.h"
#include "cardlib/CardPainting.h"

namespace quorvel {
namespace {

using art::kHeight;
using art::kWidth;

const QColor kOutline(0x78, 0x78, 0x78);
const QColor kMark(0x8c, 0x8c, 0x8c);

void paintSlot(QPainter& p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(0, 0, 0, 0x28));
    p.drawRoundedRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3), 4, 4);
}

} // namespace

QImage RenderSymbol(int symbol, qreal devicePixelRatio)
{
    if (symbol < 1 || symbol > 3)
        return {};
    QImage image = art::BlankPicture(devicePixelRatio);
    QPainter p(&image);
    art::PrepareToPaint(p);
    paintSlot(p);
    p.setPen(QPen(kMark, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (symbol == 1) {
        constexpr qreal half = 17;
        const QPointF centre(kWidth / 2.0, kHeight / 2.0);
        p.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
        p.drawLine(centre + QPointF(half, -half), centre + QPointF(-half, half));
    } else if (symbol == 2) {
        p.drawEllipse(QPointF(kWidth / 2.0, kHeight / 2.0), 17, 17);
    }
    return image;
}

} // namespace quorvel
