#include "cardlib/CardTable.h"

#include "cardlib/CardSize.h"

#include <algorithm>

namespace quorvel {

// The window paints an area from what the library knows, bottom to top: the
// background, the empty-slot marks, the shown cards in stacking order (a
// gliding one on its way, in its own place), the imprints in the order they
// were drawn, and the cards following the pointer over everything. What the
// cards following the pointer hide is not painted at all: a drag paints each
// pixel it changes once.
void CardTable::PaintTable(const TableSurface& surface, QImage& target, QPoint origin, const QRect& pixels)
{
    const QSize picture = PictureSize(surface.Scale());
    const Places shownAt = shownPlaces();
    // Each moving card hides all of its band between the round corners.
    QRegion under(pixels);
    for (const Moving& m : drag_.moving) {
        const QPoint at = surface.DevicePoint(position(m.card));
        const CardPicture& moving = art_.Get(CardArt::Kind::Face, m.card, surface.Scale());
        under -= QRect(at.x(), at.y() + moving.OpaqueFrom(), picture.width(), moving.OpaqueTo() - moving.OpaqueFrom());
    }
    for (const QRect& area : under) {
        const Canvas canvas{surface, target, origin, area, picture, shownAt};
        surface.PaintBackground(target, origin, area);
        paintMarks(canvas);
        paintCards(canvas);
        paintImprints(canvas);
    }
    paintMoving(Canvas{surface, target, origin, pixels, picture, shownAt});
}

// Where a picture placed at a table point lies in the window's device pixels.
QRect CardTable::pictureRect(const Canvas& canvas, QPoint at)
{
    return QRect(canvas.surface.DevicePoint(at), canvas.picture);
}

// Drawn pixel for pixel: the picture was rendered at the window's scale. `at`
// and `clip` are in the window's device pixels.
void CardTable::put(const Canvas& canvas, const CardPicture& picture, QPoint at, const QRect& clip)
{
    picture.DrawOn(canvas.image, at - canvas.origin, (clip & canvas.pixels).translated(-canvas.origin));
}

void CardTable::paintMarks(const Canvas& canvas)
{
    for (const TableSurface::Mark& m : canvas.surface.Marks()) {
        const QRect shown = pictureRect(canvas, m.at) & canvas.pixels;
        if (!shown.isEmpty() && !slotTaken(m.at))
            put(canvas, art_.Get(CardArt::Kind::Symbol, m.symbol, canvas.surface.Scale()),
                canvas.surface.DevicePoint(m.at), shown);
    }
}

// Cards following the pointer hide nothing here: they are painted over
// everything. A gliding card hides and is hidden where it shows on its way,
// so a run gliding together covers its own cards as it lies.
void CardTable::paintCards(const Canvas& canvas)
{
    for (std::size_t i = 0; i < stacking_.size(); ++i) {
        const int card = stacking_[i];
        if (isMoving(card))
            continue;
        const QPoint at = canvas.shownAt[recordIndex(card)];
        QRect shown = pictureRect(canvas, at) & canvas.pixels;
        for (std::size_t j = i + 1; j < stacking_.size() && !shown.isEmpty(); ++j) {
            const int over = stacking_[j];
            const QPoint overAt = canvas.shownAt[recordIndex(over)];
            if (!isMoving(over) && liesOn(overAt, at))
                shown = unhidden(canvas.surface, shown, over, overAt);
        }
        if (!shown.isEmpty())
            put(canvas, art_.Get(CardArt::Kind::Face, card, canvas.surface.Scale()), canvas.surface.DevicePoint(at),
                shown);
    }
}

void CardTable::paintImprints(const Canvas& canvas)
{
    for (const TableSurface::Imprint& imprint : canvas.surface.Imprints()) {
        if (!TableSurface::Overlap(imprint.pixels, canvas.pixels))
            continue;
        const CardPicture& picture =
            art_.Get(static_cast<CardArt::Kind>(imprint.kind), imprint.id, canvas.surface.Scale());
        for (const QRect& shown : imprint.shown & canvas.pixels)
            put(canvas, picture, imprint.pixels.topLeft(), shown);
    }
}

void CardTable::paintMoving(const Canvas& canvas)
{
    for (std::size_t i = 0; i < drag_.moving.size(); ++i) {
        const QPoint at = position(drag_.moving[i].card);
        QRect shown = pictureRect(canvas, at) & canvas.pixels;
        for (std::size_t j = i + 1; j < drag_.moving.size() && !shown.isEmpty(); ++j) {
            const QPoint overAt = position(drag_.moving[j].card);
            if (liesOn(overAt, at))
                shown = unhidden(canvas.surface, shown, drag_.moving[j].card, overAt);
        }
        if (!shown.isEmpty())
            put(canvas, art_.Get(CardArt::Kind::Face, drag_.moving[i].card, canvas.surface.Scale()),
                canvas.surface.DevicePoint(at), shown);
    }
}

// Whether a card at `over` lies on a card at `at` as a column's cards lie: at
// the same x, lower down, overlapping it.
bool CardTable::liesOn(QPoint over, QPoint at)
{
    return over.x() == at.x() && over.y() > at.y() && over.y() < at.y() + kCardHeight;
}

// A card lying on another hides all of it from the first row where its own
// picture is opaque edge to edge, below its rounded top corners, as long as
// that opaque band reaches past the covered card's bottom. A column's covered
// cards are painted only down to there, not over and over under the cards
// that lie on them.
QRect CardTable::unhidden(const TableSurface& surface, QRect shown, int over, QPoint overAt)
{
    const CardPicture& covering = art_.Get(CardArt::Kind::Face, over, surface.Scale());
    const int top = surface.DevicePoint(overAt).y();
    if (top + covering.OpaqueTo() > shown.bottom())
        shown.setBottom(std::min(shown.bottom(), top + covering.OpaqueFrom() - 1));
    return shown;
}

// An imprint hides the older ones wherever its picture is opaque; an older one
// hidden everywhere is dropped, so a celebration of hours keeps only what still
// shows. A few are left as they are: a deal shows one card at a time on its
// way, and working out what it hides would render its picture at a size the
// window may never show.
void CardTable::settleImprints(HWnd hWnd)
{
    constexpr std::size_t kLoose = 8;
    std::vector<TableSurface::Imprint>& imprints = hWnd->Imprints();
    if (imprints.size() <= kLoose)
        return;
    // The newest are the ones not yet settled.
    std::size_t first = imprints.size();
    while (first > 0 && !imprints[first - 1].settled)
        --first;
    bool hidden = false;
    for (std::size_t i = first; i < imprints.size(); ++i) {
        TableSurface::Imprint& imprint = imprints[i];
        imprint.settled = true;
        const QRegion opaque = art_.Get(static_cast<CardArt::Kind>(imprint.kind), imprint.id, hWnd->Scale())
                                   .Opaque()
                                   .translated(imprint.pixels.topLeft());
        for (std::size_t j = 0; j < i; ++j) {
            if (TableSurface::Overlap(imprints[j].pixels, imprint.pixels)) {
                imprints[j].shown -= opaque;
                hidden = hidden || imprints[j].shown.isEmpty();
            }
        }
    }
    if (hidden)
        hWnd->DropHidden();
}

} // namespace quorvel
