#include "shell/qt/TableWidget.h"

#include "moves/Hand.h"
#include "shell/KeyboardPlay.h"
#include "table/Game.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <optional>

// The frames drawn over the cards: the keyboard's cursor, and the place the
// mouse's cards would go.

namespace quorvel {
namespace {

// The cursor's frame: a sky-blue band between two dark lines, so that it
// shows on a white card and on the cloth alike, a little wider at every
// zoom, and is never taken for the hint's amber marks.
int frameWidth(qreal zoom) { return std::max(3, qRound(4 * zoom)); }

} // namespace

QRect TableWidget::cursorFrame() const
{
    if (keys_ == nullptr)
        return {};
    TableArea area;
    try {
        area = keys_->CursorArea();
    } catch (const std::exception&) {
        // A card library that cannot say where its cards lie shows no frame;
        // the next move that reaches it ends in the apology.
        return {};
    }
    return frameAround(area);
}

QRect TableWidget::frameAround(const TableArea& area) const
{
    if (area.IsEmpty())
        return {};
    // Around the area, but inside the window: the top row's slots stand at
    // its very top.
    const int pad = frameWidth(zoom_);
    return ToWidget(QRect(area.x, area.y, area.width, area.height)).adjusted(-pad, -pad, pad, pad).intersected(rect());
}

namespace {

TableArea United(const TableArea& a, const TableArea& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() ? b : a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

} // namespace

// While the mouse carries cards, the place the release would move them to
// is framed as the keys frame theirs, around the place and the cards over
// it, so that the frame never cuts through a card; nothing where the release
// would be refused. at is the pointer in table pixels; none once the cards
// are down.
void TableWidget::updateDropFrame(std::optional<QPointF> at)
{
    QRect now;
    if (at && game_ != nullptr && game_->Holding() && (keys_ == nullptr || !keys_->Carrying())) {
        try {
            const Place place = Hand(*game_).DropPlaceAt(static_cast<float>(at->x()), static_cast<float>(at->y()));
            if (place != Place{}) {
                const HandState& hand = game_->hand();
                TableArea carried = CardArea(*game_, hand.SourceCard());
                if (hand.BlockDragging() == kSet && !hand.BlockCards().empty())
                    carried = United(carried, CardArea(*game_, hand.BlockCards().back()));
                now = frameAround(United(PlaceArea(*game_, place), carried));
            }
        } catch (const std::exception&) {
            // A table the arrays cannot describe shows no frame; the release
            // ends in the apology.
        }
    }
    if (now == dropFrame_)
        return;
    // Only the frame's band is painted again: it moves with every move of
    // the pointer, and the cards inside it are the library's to repaint.
    updateBand(dropFrame_);
    updateBand(now);
    dropFrame_ = now;
}

void TableWidget::updateBand(const QRect& frame)
{
    if (frame.isEmpty())
        return;
    const int band = frameWidth(zoom_) + 2;
    update(QRect(frame.left(), frame.top(), frame.width(), band));
    update(QRect(frame.left(), frame.bottom() - band + 1, frame.width(), band));
    update(QRect(frame.left(), frame.top(), band, frame.height()));
    update(QRect(frame.right() - band + 1, frame.top(), band, frame.height()));
}

void TableWidget::paintFrame(QPainter& painter, const QRect& frame) const
{
    if (frame.isEmpty())
        return;
    const int width = frameWidth(zoom_);
    const QRectF band = QRectF(frame).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 20), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRoundedRect(band, width, width);
    painter.setPen(QPen(QColor(70, 180, 255), std::max(1, width - 2), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRoundedRect(band, width, width);
}

// The frame is drawn again wherever it was and wherever it goes: the keys
// move it, and so does anything that changes the table under it.
void TableWidget::updateCursor()
{
    const QRect now = cursorFrame();
    if (now == cursorDrawn_)
        return;
    update(cursorDrawn_);
    update(now);
    cursorDrawn_ = now;
}

void TableWidget::PointAt(int card)
{
    if (keys_ == nullptr)
        return;
    keys_->ShowOn(card);
    updateCursor();
}

} // namespace quorvel
