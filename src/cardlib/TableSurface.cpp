#include "cardlib/TableSurface.h"

#include <algorithm>

namespace quorvel {

TableSurface::TableSurface(QColor background)
    : background_(background)
{
}

void TableSurface::Resize(QSize size, qreal devicePixelRatio)
{
    size_ = size.expandedTo(QSize(1, 1));
    devicePixelRatio_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    image_ = QImage(size_ * devicePixelRatio_, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(devicePixelRatio_);
    Clear();
}

void TableSurface::Clear()
{
    if (!image_.isNull())
        image_.fill(background_);
    Changed(QRect(QPoint(0, 0), size_));
}

void TableSurface::AddMark(int symbol, QPoint at)
{
    // A mark drawn again at the same place replaces the old one.
    std::erase_if(marks_, [at](const Mark& m) { return m.at == at; });
    marks_.push_back({symbol, at});
}

void TableSurface::Changed(const QRect& rect)
{
    ++changes_;
    if (changed_)
        changed_(rect);
}

} // namespace quorvel
