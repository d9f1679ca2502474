#include "shell/qt/TableWidget.h"

#include "cardlib/TableSurface.h"
#include "shell/qt/TableZoom.h"
#include "table/Game.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QtMath>

#include <algorithm>

namespace quorvel {
namespace {

int gameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

int gameShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

TableWidget::TableWidget(TableSurface& surface, QWidget* parent)
    : QWidget(parent)
    , surface_(surface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    surface_.SetChangedHandler([this](const QRect& area) { tableChanged(area); });
}

// A hint rather than a minimum size: setting one would resize the widget at
// once, and the image start-up makes from its size before it is laid out
// would be a whole table, every card in it rendered for nothing.
QSize TableWidget::minimumSizeHint() const { return MinimumTableSize(); }

QPoint TableWidget::ToWidget(QPoint tablePoint) const
{
    return QPoint(qFloor((tablePoint.x() + 0.5) * zoom_), qFloor((tablePoint.y() + 0.5) * zoom_));
}

QRect TableWidget::ToWidget(const QRect& tableArea) const
{
    const int left = qFloor(tableArea.left() * zoom_);
    const int top = qFloor(tableArea.top() * zoom_);
    return QRect(left, top, qCeil((tableArea.left() + tableArea.width()) * zoom_) - left,
                 qCeil((tableArea.top() + tableArea.height()) * zoom_) - top);
}

// Whatever the game changed, a column may have grown or shrunk with it: the
// zoom is checked once the handler that drew has returned, from the event
// loop, so that menu commands, keys and undo are covered as well as the mouse.
// While a pick-up is open no column changes (every move of a drag draws, and
// none needs a check): whatever ends the pick-up clears it before it draws,
// or is a mouse handler, which fits the zoom itself.
void TableWidget::tableChanged(const QRect& area)
{
    update(ToWidget(area));
    if (!fitQueued_ && !pickUpOpen()) {
        fitQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                fitQueued_ = false;
                FitZoom();
            },
            Qt::QueuedConnection);
    }
}

// The image holds device pixels and so does the screen: the copy is one to one.
void TableWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal dpr = devicePixelRatioF();
    const QRectF source(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr);
    painter.drawImage(QRectF(area), surface_.Image(), source);
}

int TableWidget::longestColumn() const
{
    int longest = 0;
    if (game_ != nullptr) {
        for (int c = 1; c <= 8; ++c)
            longest = std::max<int>(longest, game_->ColumnHeight(c));
    }
    return longest;
}

// The image covers the whole widget, device pixel for device pixel, and
// every card in it is rendered for the zoom times the screen's ratio.
bool TableWidget::fitSurface()
{
    zoom_ = quorvel::FitZoom(size(), longestColumn());
    const qreal dpr = devicePixelRatioF();
    const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
    const qreal scale = zoom_ * dpr;
    if (surface_.Image().size() == pixels && surface_.Scale() == scale)
        return false;
    if (scaleChanging_ && surface_.Scale() != scale)
        scaleChanging_(scale);
    surface_.Cover(pixels, scale);
    return true;
}

bool TableWidget::pickUpOpen() const
{
    return game_ != nullptr && (game_->Dragging == kSet || game_->BlockPending == kSet);
}

void TableWidget::FitZoom()
{
    if (pickUpOpen())
        return;
    if (fitSurface() && firstPaintDone_)
        repaintTable();
}

// The game draws its table again whenever the backing image had to be made
// anew; the first time, it deals the first game.
void TableWidget::repaintTable()
{
    if (game_ == nullptr)
        return;
    try {
        game_->Paint();
    } catch (const std::exception&) {
        // A paint that fails leaves the table as it is; the next one tries again.
    }
}

void TableWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitSurface();
    if (firstPaintDone_)
        repaintTable();
}

void TableWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitSurface();
    if (!firstPaintDone_) {
        firstPaintDone_ = true;
        repaintTable();
    }
}

// One gesture at a time. A press while another button is down starts
// nothing: a card carried by the left button must not be picked up again by
// the middle one, nor a right-click play made from under it. Only the release
// of the button whose press the game saw ends the gesture; a release of any
// other button would drop the carried card early, wherever the pointer is.
// A release lost to a modal box leaves the next press free to start anew.
bool TableWidget::anotherButtonDown(const QMouseEvent* event)
{
    return (event->buttons() & ~event->button()) != Qt::NoButton;
}

void TableWidget::mousePressEvent(QMouseEvent* event)
{
    if (game_ == nullptr || anotherButtonDown(event))
        return;
    heldButton_ = event->button();
    const QPointF at = ToTable(event->position());
    game_->MouseDown(gameButton(event->button()), gameShift(event->modifiers()), static_cast<float>(at.x()),
                     static_cast<float>(at.y()));
    FitZoom();
}

void TableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (game_ == nullptr)
        return;
    const QPointF at = ToTable(event->position());
    game_->MouseMove(0, gameShift(event->modifiers()), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (game_ == nullptr || event->button() != heldButton_)
        return;
    heldButton_ = Qt::NoButton;
    const QPointF at = ToTable(event->position());
    game_->MouseUp(gameButton(event->button()), gameShift(event->modifiers()), static_cast<float>(at.x()),
                   static_cast<float>(at.y()));
    FitZoom();
}

// A double-click arrives as press, release, double-click, release: the
// double-click stands in for the second press. Only the left button's undoes;
// it picks nothing up, so the release after it has no gesture to end and is
// ignored. Two quick clicks of another button are two clicks (two right-clicks
// send two cards home), so its double-click is that button's second press.
// While another button carries something, it does nothing at all.
void TableWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    if (game_ == nullptr || anotherButtonDown(event))
        return;
    heldButton_ = Qt::NoButton;
    game_->DblClick();
    FitZoom();
}

} // namespace quorvel
