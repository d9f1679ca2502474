#include "cardlib/TableSurface.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// A table position times a fractional scale can land a hair off a whole
// number; the nudge keeps it from rounding to the neighbouring pixel.
constexpr qreal kNudge = 1e-6;

int deviceFloor(int at, qreal scale) { return static_cast<int>(std::floor(at * scale + kNudge)); }
int deviceCeil(int at, qreal scale) { return static_cast<int>(std::ceil(at * scale - kNudge)); }
// The table pixels that a run of device pixels reaches into, rounded up.
int tableCeil(int pixels, qreal scale) { return static_cast<int>(std::ceil(pixels / scale - kNudge)); }

} // namespace

TableSurface::TableSurface(QColor background)
    : background_(background)
{
}

void TableSurface::Resize(QSize size, qreal scale)
{
    size = size.expandedTo(QSize(1, 1));
    scale = scale > 0 ? scale : 1.0;
    Cover(QSize(deviceCeil(size.width(), scale), deviceCeil(size.height(), scale)), scale);
}

void TableSurface::Cover(QSize pixels, qreal scale, QPoint corner)
{
    pixels = pixels.expandedTo(QSize(1, 1));
    scale_ = scale > 0 ? scale : 1.0;
    corner_ = corner;
    // From the table pixel that holds the window's left edge to the one that
    // holds its right edge, and the same downwards.
    areaCorner_ = QPoint(-tableCeil(corner.x(), scale_), -tableCeil(corner.y(), scale_));
    size_ = QSize(tableCeil(pixels.width() - corner.x(), scale_) - areaCorner_.x(),
                  tableCeil(pixels.height() - corner.y(), scale_) - areaCorner_.y());
    image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    bare_ = false;
    Clear();
}

QRect TableSurface::DeviceRect(const QRect& area) const
{
    if (area.isEmpty())
        return {};
    const int left = deviceFloor(area.left(), scale_);
    const int top = deviceFloor(area.top(), scale_);
    return QRect(left, top, deviceCeil(area.left() + area.width(), scale_) - left,
                 deviceCeil(area.top() + area.height(), scale_) - top)
        .translated(corner_);
}

// Rounded to the nearest pixel: never left of DeviceRect's edge, and with the
// picture's rounded-down size never past its far edge either.
QPoint TableSurface::DevicePoint(QPoint at) const
{
    return corner_
        + QPoint(static_cast<int>(std::floor(at.x() * scale_ + 0.5)), static_cast<int>(std::floor(at.y() * scale_ + 0.5)));
}

// A new image is cleared at once, and a repaint clears it again before it
// draws: the second fill of a whole window's pixels is skipped when nothing
// has been drawn since the first.
void TableSurface::Clear()
{
    if (!image_.isNull() && !bare_)
        image_.fill(background_);
    Changed(Area());
    bare_ = true;
}

void TableSurface::FillBackground(const QRect& pixels)
{
    const QRect area = pixels & image_.rect();
    if (area.isEmpty())
        return;
    const QRgb colour = qPremultiply(background_.rgba());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, colour);
    }
}

void TableSurface::AddMark(int symbol, QPoint at)
{
    // A mark drawn again at the same place replaces the old one.
    std::erase_if(marks_, [at](const Mark& m) { return m.at == at; });
    marks_.push_back({symbol, at});
}

void TableSurface::Changed(const QRect& rect)
{
    bare_ = false;
    ++changes_;
    if (changed_)
        changed_(rect);
}

} // namespace quorvel
