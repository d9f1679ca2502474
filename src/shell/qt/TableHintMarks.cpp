#include "shell/qt/TableWidget.h"

#include "cardlib/CardSize.h"
#include "common/CardIdentity.h"
#include "table/Game.h"

#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <algorithm>

// The hint's marks over the cards: the card to take framed, its destination
// framed in dashes, and an arrow from one to the other.

namespace quorvel {

void TableWidget::SetHintMarks(std::vector<TableArea> marks)
{
    if (marks == hintMarks_)
        return;
    for (const TableArea& mark : hintMarks_)
        update(hintMarkRect(mark));
    update(hintArrowRect());
    hintMarks_ = std::move(marks);
    for (const TableArea& mark : hintMarks_)
        update(hintMarkRect(mark));
    update(hintArrowRect());
}

QRect TableWidget::hintMarkRect(const TableArea& mark) const
{
    return ToWidget(QRect(mark.x, mark.y, mark.width, mark.height));
}

// The corner of a mark that holds the indexes of its cards: a run's lie one
// above another down its left edge, the last one's a card's height above
// the run's foot, and a joker's word across the top is wider than a rank
// and suit. Rounded outwards, as every area is, so that it holds each device
// pixel of the index at any zoom.
QRect TableWidget::hintIndexRect(const TableArea& mark) const
{
    bool joker = false;
    if (game_ != nullptr) {
        try {
            joker = mark == JokerArea(*game_, kJoker1) || mark == JokerArea(*game_, kJoker2);
        } catch (const std::exception&) {
            // A card library that cannot say where the jokers lie: the mark
            // is taken for a card's.
        }
    }
    const int above = std::max(0, mark.height - kCardHeight);
    return ToWidget(QRect(mark.x, mark.y, joker ? kJokerIndexWidth : kCardIndexWidth, above + kCardIndexHeight))
        .intersected(hintMarkRect(mark));
}

namespace {

const QColor kHintBand(255, 176, 0);
const QColor kHintEdge(40, 24, 0);

int hintWidth(qreal zoom) { return std::max(3, qRound(4 * zoom)); }

// The arrow's two ends: from the middle of the card's top band, where the
// card shows even under a run, to the middle of the destination.
QLineF hintArrow(const QRect& from, const QRect& to, qreal zoom)
{
    const QPointF start(from.center().x(), from.top() + std::min<qreal>(from.height() / 2.0, 24 * zoom));
    return QLineF(start, QPointF(to.center()));
}

} // namespace

QRect TableWidget::hintArrowRect() const
{
    if (hintMarks_.size() < 2)
        return {};
    const QLineF line = hintArrow(hintMarkRect(hintMarks_[0]), hintMarkRect(hintMarks_[1]), zoom_);
    const int reach = 4 * hintWidth(zoom_);
    return QRectF(line.p1(), line.p2()).normalized().toAlignedRect().adjusted(-reach, -reach, reach, reach);
}

// A light tint over each area and a thick frame just inside it: an amber
// band between two dark lines, which stands out on a white face, a red or
// black pip and the dark grey cloth alike. The card's band is whole, the
// destination's dashed, and an arrow points from the one to the other, so
// the direction reads without telling colours apart. The band keeps a few
// widget pixels at the smallest zoom and grows with it.
//
// Neither the tint nor the band nor the arrow covers the corner that holds
// the cards' indexes: the frame steps round it, so that the marked card
// says what it is, as the keyboard's cursor, framing outside the card,
// leaves it.
void TableWidget::paintHintMarks(QPainter& painter, const QRect& area) const
{
    const QColor tint(255, 190, 0, 60);
    const int width = hintWidth(zoom_);
    for (std::size_t i = 0; i < hintMarks_.size(); ++i) {
        const QRect r = hintMarkRect(hintMarks_[i]);
        if (r.isEmpty() || !r.intersects(area))
            continue;
        const QRect index = hintIndexRect(hintMarks_[i]);
        for (const QRect& part : QRegion(r).subtracted(index))
            painter.fillRect(part, tint);
        const bool destination = i == 1;
        // The frame's outline is the area's with the index's corner cut out,
        // moved inset pixels inwards: six sides, each a strip thickness deep.
        const auto frame = [&](int inset, int thickness, const QColor& color) {
            const QRect outer = r.adjusted(inset, inset, -inset, -inset);
            const int stepX = index.right() + 1 + inset;
            const int stepY = index.bottom() + 1 + inset;
            if (outer.right() + 1 - stepX <= 2 * thickness || outer.bottom() + 1 - stepY <= 2 * thickness)
                return;
            // Dashes as long as three band widths, with gaps as long; the
            // corners are always drawn.
            const int dash = destination ? 3 * width : 0;
            const auto along = [&](int x, int y, int length, bool across) {
                for (int at = 0; at < length; at += dash == 0 ? length : 2 * dash) {
                    const int run = dash == 0 ? length : std::min(dash, length - at);
                    painter.fillRect(across ? QRect(x + at, y, run, thickness) : QRect(x, y + at, thickness, run),
                                     color);
                }
                if (dash != 0)
                    painter.fillRect(across ? QRect(x + length - thickness, y, thickness, thickness)
                                            : QRect(x, y + length - thickness, thickness, thickness),
                                     color);
            };
            along(stepX, outer.top(), outer.right() + 1 - stepX, true);
            along(outer.right() - thickness + 1, outer.top(), outer.height(), false);
            along(outer.left(), outer.bottom() - thickness + 1, outer.width(), true);
            along(outer.left(), stepY, outer.bottom() + 1 - stepY, false);
            // Round the index: below it, and down its right.
            along(outer.left(), stepY, stepX + thickness - outer.left(), true);
            along(stepX, outer.top(), stepY + thickness - outer.top(), false);
        };
        frame(0, width + 2, kHintEdge);
        frame(1, width, kHintBand);
    }
    if (hintArrowRect().intersects(area)) {
        painter.save();
        QRegion open(rect());
        for (const TableArea& mark : hintMarks_)
            open -= hintIndexRect(mark);
        painter.setClipRegion(open, Qt::IntersectClip);
        paintHintArrow(painter);
        painter.restore();
    }
}

// A thick amber shaft with a dark edge and a broad head at the destination,
// stopping short of both ends so that the card and the place stay readable.
void TableWidget::paintHintArrow(QPainter& painter) const
{
    const QRect from = hintMarkRect(hintMarks_[0]);
    const QRect to = hintMarkRect(hintMarks_[1]);
    QLineF line = hintArrow(from, to, zoom_);
    if (line.length() < 4 * hintWidth(zoom_))
        return;
    const qreal width = hintWidth(zoom_);
    const qreal head = 4 * width;
    QLineF shaft(line.p1(), line.pointAt(1 - head / line.length()));
    const QLineF unit = line.unitVector();
    const QPointF along(unit.dx(), unit.dy());
    const QPointF across(-unit.dy(), unit.dx());
    const QPolygonF tip{line.p2(), line.p2() - along * head + across * head * 0.6,
                        line.p2() - along * head - across * head * 0.6};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kHintEdge, width + 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shaft);
    painter.setBrush(kHintEdge);
    painter.drawPolygon(tip);
    painter.setPen(QPen(kHintBand, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shaft);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHintBand);
    const QPointF centre = (tip[0] + tip[1] + tip[2]) / 3;
    QPolygonF inner;
    for (const QPointF& corner : tip)
        inner << centre + (corner - centre) * 0.65;
    painter.drawPolygon(inner);
    painter.restore();
}

} // namespace quorvel
