#include "shell/qt/TableWidget.h"

#include "cardlib/TableSurface.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <algorithm>

namespace quorvel {

// Each area is painted in device pixels, a band of rows at a time, into one
// small buffer that is copied to the window one to one as soon as it is
// painted. The buffer is all the memory painting keeps, whatever the
// window's size. The table is opaque everywhere, so the band is an opaque
// image: Qt copies it rather than blending it.
void TableWidget::paintTable(QPainter& painter, const QRegion& region)
{
    // A few rows of a wide window: small enough to cost little memory, and
    // painting it in more strips costs a drag no time.
    constexpr int kBandPixels = 16 * 1024;
    const qreal dpr = devicePixelRatioF();
    for (const QRect& area : region) {
        const int left = qFloor(area.left() * dpr);
        const int top = qFloor(area.top() * dpr);
        const QRect pixels(left, top, qCeil((area.left() + area.width()) * dpr) - left,
                           qCeil((area.top() + area.height()) * dpr) - top);
        if (pixels.isEmpty())
            continue;
        const int rows = std::clamp(kBandPixels / pixels.width(), 1, pixels.height());
        band_.resize(std::max<std::size_t>(band_.size(), static_cast<std::size_t>(rows) * pixels.width()));
        for (int y = pixels.top(); y <= pixels.bottom(); y += rows) {
            const QRect strip(pixels.left(), y, pixels.width(), std::min(rows, pixels.bottom() + 1 - y));
            QImage band(reinterpret_cast<uchar*>(band_.data()), strip.width(), strip.height(),
                        strip.width() * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGB32);
            surface_.Paint(band, strip.topLeft(), strip);
            painter.drawImage(QRectF(strip.x() / dpr, strip.y() / dpr, strip.width() / dpr, strip.height() / dpr), band);
        }
    }
    painted_ = true;
}

} // namespace quorvel
