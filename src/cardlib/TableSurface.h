#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <functional>
#include <vector>

namespace quorvel {

// The table window's drawing surface, the window handle the game and the card
// library draw through. It keeps no picture of the table: the window paints
// whatever part Qt asks for from what is known about it, straight into Qt's
// own backing store. What the surface knows is the window's geometry, the
// empty-slot marks, and the imprints: pictures drawn with no card record
// behind them (the celebration's, a card shown on its way during a deal).
//
// Callers place things in pixels of the table; the window holds device
// pixels, `Scale` of them to a table pixel (the window's zoom times the
// screen's device pixel ratio). A picture lands on a whole device pixel, so it
// is copied as it was rendered, never resampled. The table's corner need not
// be the window's: a window wider or taller than the table shows it in the
// middle, and the table pixels left of and above its corner, down to the
// window's edge, are there to draw on too.
class TableSurface {
public:
    // Paints device pixels of the window into an image. The card library is
    // the surface's painter once it is ready to draw on it.
    class Painter {
    public:
        virtual ~Painter() = default;
        // Paints every one of the window's device pixels `pixels`, background
        // included; the target's pixel (0, 0) is the window's device pixel
        // `origin`.
        virtual void PaintTable(const TableSurface& surface, QImage& target, QPoint origin, const QRect& pixels) = 0;
    };

    explicit TableSurface(QColor background = QColor(0x40, 0x40, 0x40));

    // A window of `size` pixels of the table, at `scale` device pixels each.
    void Resize(QSize size, qreal scale = 1.0);
    // A window of exactly `pixels` device pixels; it holds as much of the
    // table as shows there, rounded up. The table's point (0, 0) lies at the
    // device pixel `corner`. Whatever was drawn with no record is gone, as
    // from a window made anew: the game draws its table again after this.
    void Cover(QSize pixels, qreal scale, QPoint corner = {});
    // The table pixels the window holds, from its top-left corner (left of
    // and above the table's own corner when it is centred), rounded outward
    // to whole table pixels.
    QRect Area() const { return QRect(areaCorner_, size_); }
    QSize Size() const { return size_; }
    // The window's size in device pixels; empty until it is given one.
    QSize Pixels() const { return pixels_; }
    QPoint Corner() const { return corner_; }
    qreal Scale() const { return scale_; }
    QColor Background() const { return background_; }

    // The device pixels a rectangle of the table touches, rounded outward.
    QRect DeviceRect(const QRect& area) const;
    // The device pixel where a picture placed at a point of the table starts.
    QPoint DevicePoint(QPoint at) const;

    void SetPainter(Painter* painter) { painter_ = painter; }
    // Paints the window's device pixels `pixels` (clipped to the window) into
    // `target`, whose pixel (0, 0) is the device pixel `origin`: the painter's
    // table, or the bare background while there is no painter.
    void Paint(QImage& target, QPoint origin, const QRect& pixels) const;
    // The background colour over the device pixels `pixels`, which lie inside
    // the target, in the same terms as Paint.
    void PaintBackground(QImage& target, QPoint origin, const QRect& pixels) const;
    // The whole window as it would be painted now. For tests, checks and
    // benchmarks: the window itself never keeps one.
    QImage Image() const;

    // The whole window shows only the background and the marks now: every
    // imprint is gone. The marks stay known: they are the table under the
    // cards, and only the marks of empty slots show, so a card that leaves a
    // slot must still uncover the slot's mark.
    void Clear();

    struct Mark {
        int symbol;
        QPoint at;
    };
    void AddMark(int symbol, QPoint at);
    const std::vector<Mark>& Marks() const { return marks_; }

    // A picture drawn where no record of the library puts it. It shows over
    // the cards until something is drawn over it: a later imprint where that
    // one is opaque, or the table's own drawing of an area (a card dealt or
    // lifted there, a mark).
    struct Imprint {
        int kind;
        int id;
        QPoint at;      // in table pixels
        QRect pixels;   // the device pixels its picture covers
        QRegion shown;  // the device pixels where it still shows
        bool cardShaped;  // a face or a back, every one of the same outline
        bool settled;     // what it hides of older imprints is taken from them
    };
    // Adds an imprint over the others. One of the same outline at the same
    // place replaces the older one whole.
    void AddImprint(int kind, int id, QPoint at, QSize pictureSize, bool cardShaped);
    // The table's own drawing covers the device pixels: the imprints there go.
    void Uncover(const QRect& pixels);
    std::vector<Imprint>& Imprints() { return imprints_; }
    const std::vector<Imprint>& Imprints() const { return imprints_; }
    // Drops imprints that nothing of shows any more.
    void DropHidden();
    // Whether two rectangles share a pixel; inline, for the imprints' many
    // checks.
    static bool Overlap(const QRect& a, const QRect& b)
    {
        return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom()
            && !a.isEmpty() && !b.isEmpty();
    }

    // Tells the window which part of the table has changed. Whatever draws
    // on the surface says so here.
    void Changed(const QRect& rect);
    // How many changes the table has had. A still picture laid over the table
    // need not be drawn again while this stays the same: nothing has drawn
    // over it.
    std::uint64_t Changes() const { return changes_; }
    void SetChangedHandler(std::function<void(const QRect&)> handler) { changed_ = std::move(handler); }

private:
    QColor background_;
    QSize size_;
    QSize pixels_;
    QPoint areaCorner_;
    QPoint corner_;
    qreal scale_ = 1.0;
    Painter* painter_ = nullptr;
    std::vector<Mark> marks_;
    std::vector<Imprint> imprints_;
    std::function<void(const QRect&)> changed_;
    std::uint64_t changes_ = 0;
};

} // namespace quorvel
