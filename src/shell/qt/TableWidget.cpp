#include "shell/qt/TableWidget.h"

#include "cardlib/TableSurface.h"
#include "table/Game.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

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
    surface_.SetChangedHandler([this](const QRect& rect) { update(rect); });
}

void TableWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal dpr = surface_.DevicePixelRatio();
    const QRectF source(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr);
    painter.drawImage(QRectF(area), surface_.Image(), source);
}

void TableWidget::fitSurface()
{
    if (surface_.Size() != size() || surface_.DevicePixelRatio() != devicePixelRatioF())
        surface_.Resize(size(), devicePixelRatioF());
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
    game_->MouseDown(gameButton(event->button()), gameShift(event->modifiers()),
                     static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void TableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (game_ != nullptr)
        game_->MouseMove(0, gameShift(event->modifiers()), static_cast<float>(event->position().x()),
                         static_cast<float>(event->position().y()));
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (game_ == nullptr || event->button() != heldButton_)
        return;
    heldButton_ = Qt::NoButton;
    game_->MouseUp(gameButton(event->button()), gameShift(event->modifiers()),
                   static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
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
}

} // namespace quorvel
