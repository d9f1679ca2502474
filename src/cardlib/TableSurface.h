#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <vector>

namespace quorvel {

// The table window's content: one backing image that every drawing call goes
// to at once. The window only copies the changed rectangles to the screen.
//
// Callers place things in pixels of the table; the image holds device pixels,
// `Scale` of them to a table pixel (the window's zoom times the screen's
// device pixel ratio), and the screen shows them one to one. A picture lands
// on a whole device pixel, so it is copied as it was rendered, never resampled.
// The table's corner need not be the image's: a window wider or taller than
// the table shows it in the middle, and the table pixels left of and above its
// corner, down to the window's edge, are there to draw on too.
//
// The surface also remembers the empty-slot marks drawn on it, because they are
// part of the table's background: when a card leaves a free cell, the mark
// under it has to show again.
class TableSurface {
public:
    explicit TableSurface(QColor background = QColor(0x40, 0x40, 0x40));

    // A new, cleared image for `size` pixels of the table, at `scale` device
    // pixels each.
    void Resize(QSize size, qreal scale = 1.0);
    // A new, cleared image of exactly `pixels` device pixels, the size of the
    // window it fills; it holds as much of the table as shows there, rounded up.
    // The table's point (0, 0) lies at the device pixel `corner`.
    void Cover(QSize pixels, qreal scale, QPoint corner = {});
    // The table pixels the image holds, from the window's top-left corner
    // (left of and above the table's own corner when it is centred), rounded
    // outward to whole table pixels.
    QRect Area() const { return QRect(areaCorner_, size_); }
    QSize Size() const { return size_; }
    QPoint Corner() const { return corner_; }
    qreal Scale() const { return scale_; }
    QColor Background() const { return background_; }

    // In device pixels; painters on it work in device pixels too.
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    // The device pixels a rectangle of the table touches, rounded outward.
    QRect DeviceRect(const QRect& area) const;
    // The device pixel where a picture placed at a point of the table starts.
    QPoint DevicePoint(QPoint at) const;

    // Clears the whole window to the background colour. The marks stay known:
    // they are the table under the cards, and a repaint draws only the marks of
    // empty slots, so a card that leaves a slot after a repaint must still
    // uncover the slot's mark.
    void Clear();
    // Paints the background colour over the device pixels `pixels`, inside the
    // image.
    void FillBackground(const QRect& pixels);

    struct Mark {
        int symbol;
        QPoint at;
    };
    void AddMark(int symbol, QPoint at);
    const std::vector<Mark>& Marks() const { return marks_; }

    // Tells the window which part of the image has changed. Whatever draws
    // on the image says so here.
    void Changed(const QRect& rect);
    // How many changes the image has had. A still picture laid over the table
    // need not be drawn again while this stays the same: nothing has drawn
    // over it.
    std::uint64_t Changes() const { return changes_; }
    void SetChangedHandler(std::function<void(const QRect&)> handler) { changed_ = std::move(handler); }

private:
    QColor background_;
    QSize size_;
    QPoint areaCorner_;
    QPoint corner_;
    qreal scale_ = 1.0;
    QImage image_;
    std::vector<Mark> marks_;
    std::function<void(const QRect&)> changed_;
    std::uint64_t changes_ = 0;
    bool bare_ = false; // only the background since the last Clear
};

} // namespace quorvel
