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
    pixels_ = pixels;
    // From the table pixel that holds the window's left edge to the one that
    // holds its right edge, and the same downwards.
    areaCorner_ = QPoint(-tableCeil(corner.x(), scale_), -tableCeil(corner.y(), scale_));
    size_ = QSize(tableCeil(pixels.width() - corner.x(), scale_) - areaCorner_.x(),
                  tableCeil(pixels.height() - corner.y(), scale_) - areaCorner_.y());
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

void TableSurface::Clear()
{
    imprints_.clear();
    Changed(Area());
}

void TableSurface::Paint(QImage& target, QPoint origin, const QRect& pixels) const
{
    const QRect area = pixels & QRect(QPoint(0, 0), pixels_) & target.rect().translated(origin);
    if (area.isEmpty())
        return;
    if (painter_ != nullptr)
        painter_->PaintTable(*this, target, origin, area);
    else
        PaintBackground(target, origin, area); // no card library draws here yet
}

void TableSurface::PaintBackground(QImage& target, QPoint origin, const QRect& pixels) const
{
    const QRgb colour = qPremultiply(background_.rgba());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(y - origin.y())) - origin.x();
        std::fill(line + pixels.left(), line + pixels.right() + 1, colour);
    }
}

QImage TableSurface::Image() const
{
    if (pixels_.isEmpty())
        return {};
    QImage image(pixels_, QImage::Format_ARGB32_Premultiplied);
    Paint(image, QPoint(0, 0), image.rect());
    return image;
}

void TableSurface::AddMark(int symbol, QPoint at)
{
    // A mark drawn again at the same place replaces the old one.
    std::erase_if(marks_, [at](const Mark& m) { return m.at == at; });
    marks_.push_back({symbol, at});
}

// Drawn again at the same place, a face or back hides all of the older one:
// they share their outline. Anything else hides only where it is opaque, and
// that is known once its picture is rendered, when the window paints.
void TableSurface::AddImprint(int kind, int id, QPoint at, QSize pictureSize, bool cardShaped)
{
    const QRect pixels(DevicePoint(at), pictureSize);
    if (!pixels.intersects(QRect(QPoint(0, 0), pixels_)))
        return;
    if (cardShaped) {
        std::erase_if(imprints_,
                      [&pixels](const Imprint& older) { return older.cardShaped && older.pixels == pixels; });
    }
    imprints_.push_back(Imprint{kind, id, at, pixels, QRegion(pixels), cardShaped, false});
}

void TableSurface::Uncover(const QRect& pixels)
{
    if (imprints_.empty() || pixels.isEmpty())
        return;
    bool hidden = false;
    for (Imprint& imprint : imprints_) {
        if (Overlap(imprint.pixels, pixels)) {
            imprint.shown -= pixels;
            hidden = hidden || imprint.shown.isEmpty();
        }
    }
    if (hidden)
        DropHidden();
}

void TableSurface::DropHidden()
{
    std::erase_if(imprints_, [](const Imprint& imprint) { return imprint.shown.isEmpty(); });
}

void TableSurface::Changed(const QRect& rect)
{
    ++changes_;
    if (changed_)
        changed_(rect);
}

} // namespace quorvel
