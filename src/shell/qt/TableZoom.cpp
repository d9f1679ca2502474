/*
 * Sizes the table from the card geometry and finds the zoom that fits it in a window, with a fixed
 * floor.
 */
#include "shell/qt/TableZoom.h"

#include "table/Geometry.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// Shorter columns count as this long, so their growth never changes the zoom.
constexpr int kLongestUsualColumn = 20;
constexpr int kMargin = kColumnGap;
// A widget of no size yet would give no zoom at all.
constexpr qreal kSmallestZoom = 1.0 / 16;

} // namespace

int TableWidth() { return SlotX(8) + kCardWidth + kMargin; }

int TableHeight(int longestColumn)
{
    const int columnBottom = RowY(std::max(longestColumn, kLongestUsualColumn)) + kCardHeight;
    return std::max(columnBottom, kJokerPaintY + kCardHeight) + kMargin;
}

qreal FitZoom(QSize window, int longestColumn)
{
    // The tighter side decides: double the table's width but half its height gives 0.5.
    const qreal zoom = std::min(static_cast<qreal>(window.width()) / TableWidth(),
                                static_cast<qreal>(window.height()) / TableHeight(longestColumn));
    return std::max(zoom, kSmallestZoom);
}

QSize MinimumTableSize()
{
    // Rounding down could let the zoom fall below kMinimumZoom.
    return QSize(static_cast<int>(std::ceil(TableWidth() * kMinimumZoom)),
                 static_cast<int>(std::ceil(TableHeight(0) * kMinimumZoom)));
}

} // namespace quorvel
