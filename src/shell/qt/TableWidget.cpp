#include "shell/qt/TableWidget.h"

#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/KeyboardPlay.h"
#include "shell/qt/PlayKeys.h"
#include "shell/qt/TableZoom.h"
#include "table/Game.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <optional>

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

} // namespace

TableWidget::TableWidget(TableSurface& surface, QWidget* parent)
    : QWidget(parent)
    , surface_(surface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // Holding the focus, the table hears the keys of play, and when a menu
    // or another window takes the keyboard from it in the middle of a drag.
    setFocusPolicy(Qt::StrongFocus);
    surface_.SetChangedHandler([this](const QRect& area) { tableChanged(area); });
    glideTimer_.setTimerType(Qt::PreciseTimer);
    connect(&glideTimer_, &QTimer::timeout, this, [this] { stepGlides(); });
}

TableWidget::~TableWidget() = default;

void TableWidget::SetGame(Game* game, const Celebration* celebration)
{
    game_ = game;
    keys_ = game != nullptr && celebration != nullptr ? std::make_unique<KeyboardPlay>(*game, *celebration) : nullptr;
    cursorDrawn_ = QRect();
    dropFrame_ = QRect();
}

// A hint rather than a minimum size: setting one would resize the widget at
// once, and the image start-up makes from its size before it is laid out
// would be a whole table, every card in it rendered for nothing.
QSize TableWidget::minimumSizeHint() const { return MinimumTableSize(); }

QPoint TableWidget::ToWidget(QPoint tablePoint) const
{
    return QPoint(qFloor((tablePoint.x() + 0.5) * zoom_ + corner_.x()),
                  qFloor((tablePoint.y() + 0.5) * zoom_ + corner_.y()));
}

QRect TableWidget::ToWidget(const QRect& tableArea) const
{
    const int left = qFloor(tableArea.left() * zoom_ + corner_.x());
    const int top = qFloor(tableArea.top() * zoom_ + corner_.y());
    return QRect(left, top, qCeil((tableArea.left() + tableArea.width()) * zoom_ + corner_.x()) - left,
                 qCeil((tableArea.top() + tableArea.height()) * zoom_ + corner_.y()) - top);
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
                played();
            },
            Qt::QueuedConnection);
    }
}

// The table is painted from its cards into Qt's own backing store, then the
// hint's marks and the frames over it: the cursor's, and the place the
// mouse's cards would go.
void TableWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintTable(painter, event->region());
    paintHintMarks(painter, event->rect());
    paintFrame(painter, cursorFrame());
    paintFrame(painter, dropFrame_);
}

int TableWidget::longestColumn() const
{
    int longest = 0;
    if (game_ != nullptr) {
        for (int c = 1; c <= kColumns; ++c)
            longest = std::max<int>(longest, game_->table().ColumnHeight(c));
    }
    return longest;
}

// The image covers the whole widget, device pixel for device pixel, and
// every card in it is rendered for the zoom times the screen's ratio. The
// table stands in its middle, with even margins where the window's shape is
// not the table's, its corner on a whole device pixel so that every card
// still lands on one.
bool TableWidget::fitSurface()
{
    const int longest = longestColumn();
    zoom_ = quorvel::FitZoom(size(), longest);
    const qreal dpr = devicePixelRatioF();
    const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
    const qreal scale = zoom_ * dpr;
    const QPoint corner(std::max(0, qRound((pixels.width() - TableWidth() * scale) / 2)),
                        std::max(0, qRound((pixels.height() - TableHeight(longest) * scale) / 2)));
    corner_ = QPointF(corner) / dpr;
    if (surface_.Pixels() == pixels && surface_.Scale() == scale && surface_.Corner() == corner)
        return false;
    // A window that has shown its table renders the new deck ahead; before
    // the first paint, nothing is rendered at a size that may never show.
    if (scaleChanging_ && painted_ && surface_.Scale() != scale)
        scaleChanging_(scale);
    surface_.Cover(pixels, scale, corner);
    return true;
}

bool TableWidget::pickUpOpen() const
{
    return game_ != nullptr && game_->Holding();
}

void TableWidget::FitZoom()
{
    if (pickUpOpen())
        return;
    if (fitSurface() && dealtOnShow_)
        repaintTable();
}

// The game draws its table again whenever the window took a new size or
// zoom; the first time, it deals the first game.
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
    // A new size draws the whole table anew, and what the repaint lays
    // again (the jokers) lands with it: the window that opens maximised
    // shows its first table at rest.
    if (dealtOnShow_) {
        repaintTable();
        SettleCards();
    }
    // The whole widget is drawn again, the frame wherever it now is.
    if (keys_ != nullptr)
        cursorDrawn_ = cursorFrame();
}

void TableWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitSurface();
    if (!dealtOnShow_) {
        dealtOnShow_ = true;
        repaintTable();
        // The first deal is laid at once, as every deal is: the deck start-up
        // laid in order must not glide into it.
        SettleCards();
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
    // The mouse takes over from the keys: their cursor goes, and whatever
    // they carried goes back.
    keys_->Hide();
    SettleCards();
    heldButton_ = event->button();
    const QPointF at = ToTable(event->position());
    game_->MouseDown(gameButton(event->button()), static_cast<float>(at.x()), static_cast<float>(at.y()));
    FitZoom();
    played();
}

void TableWidget::mouseMoveEvent(QMouseEvent* event)
{
    // What the keys carry stays at the cursor while the pointer wanders.
    if (game_ == nullptr || keys_->Carrying())
        return;
    if (heldButton_ != Qt::NoButton && !(event->buttons() & heldButton_)) {
        // The button came up where the table could not hear it: a menu, a
        // window or the window manager had the pointer. Whatever it held
        // must not follow the pointer with no button down.
        pickUpLost();
        return;
    }
    const QPointF at = ToTable(event->position());
    game_->MouseMove(static_cast<float>(at.x()), static_cast<float>(at.y()));
    updateDropFrame(at);
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (game_ == nullptr || event->button() != heldButton_)
        return;
    heldButton_ = Qt::NoButton;
    // What the mouse carried glides from where it was let go.
    if (glider_ != nullptr)
        glider_->NoteResting();
    const QPointF at = ToTable(event->position());
    game_->MouseUp(gameButton(event->button()), static_cast<float>(at.x()), static_cast<float>(at.y()));
    FitZoom();
    played();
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
    keys_->Hide();
    heldButton_ = Qt::NoButton;
    game_->DblClick();
    FitZoom();
    played();
}

// Tab and Shift+Tab move the keyboard's cursor between the columns and the
// top row; the table is the window's one widget that takes the keyboard.
bool TableWidget::focusNextPrevChild(bool) { return false; }

// The window's command whose key this is, null when none is: the table
// hears its commands' keys (H, Ctrl+Z, F1…) as its own presses.
QAction* TableWidget::commandOf(const QKeyEvent& key) const
{
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (QAction* command : window()->actions()) {
        if (command->isEnabled() && command->shortcuts().contains(pressed))
            return command;
    }
    return nullptr;
}

// A key Qt takes as a command's shortcut never reaches the table as a press,
// and Qt's accessibility bridge then passes the screen reader only its
// release: the reader, which stops speaking on a press, goes on reading the
// card under the cursor, and what the command says (the hint) waits behind
// it, for the player's next key to cut. Taken as the table's own press, the
// key reaches the reader first, which stops, and the command follows.
bool TableWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && commandOf(*static_cast<QKeyEvent*>(event)) != nullptr) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// The window's commands' keys do what their items do, during a drag or a
// celebration alike. The keys of play go to the game while no mouse button
// holds anything; every other key, and any with Ctrl, Alt or Meta, is the
// window's.
void TableWidget::keyPressEvent(QKeyEvent* event)
{
    if (QAction* command = commandOf(*event)) {
        event->accept();
        command->trigger();
        return;
    }
    const std::optional<PlayKey> key = PlayKeyOf(event->key());
    if (game_ == nullptr || !key || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (heldButton_ != Qt::NoButton)
        return;
    keys_->Press(*key);
    FitZoom();
    played();
}

// A menu opened over the table (Alt and its letter) or another window made
// active (F1's help, the window manager's switcher) takes the pointer, and
// with it the release that would have ended the drag: the pick-up ends now,
// as a refused drop ends, while the cards are still where the player sees
// them lifted from.
void TableWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        pickUpLost();
}

// The window deactivated, whether or not the table held the focus.
void TableWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        pickUpLost();
}

void TableWidget::pickUpLost()
{
    heldButton_ = Qt::NoButton;
    if (game_ == nullptr || !pickUpOpen())
        return;
    game_->PickUpLost();
    FitZoom();
    played();
}

void TableWidget::NewDeal()
{
    SettleCards();
    if (keys_ != nullptr)
        keys_->NewDeal();
    updateCursor();
}

void TableWidget::NotePlayed()
{
    FitZoom();
    played();
}

void TableWidget::played()
{
    updateCursor();
    updateDropFrame(std::nullopt);
    if (played_)
        played_();
}

} // namespace quorvel
