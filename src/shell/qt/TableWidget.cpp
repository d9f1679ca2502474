#include "shell/qt/TableWidget.h"

#include "cardlib/CardSize.h"
#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "common/CardIdentity.h"
#include "moves/Hand.h"
#include "shell/KeyboardPlay.h"
#include "shell/qt/PlayKeys.h"
#include "shell/qt/TableZoom.h"
#include "table/Game.h"

#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>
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

// ---- glides -----------------------------------------------------------------

void TableWidget::SetGlider(CardTable* glider)
{
    glideTimer_.stop();
    glider_ = glider;
    if (glider_ != nullptr)
        glider_->NoteResting();
}

void TableWidget::ShowMoves()
{
    if (glider_ == nullptr || !glider_->StartGlides(&surface_))
        return;
    // A step each frame of the display the window is on.
    const QScreen* display = screen();
    const qreal hertz = display != nullptr && display->refreshRate() >= 20 ? display->refreshRate() : 60;
    glideClock_.start();
    glideTimer_.start(std::max(1, qRound(1000 / hertz)));
}

void TableWidget::SettleCards()
{
    glideTimer_.stop();
    if (glider_ == nullptr)
        return;
    glider_->FinishGlides(&surface_);
    glider_->NoteResting();
}

void TableWidget::stepGlides()
{
    if (glider_ == nullptr)
        return;
    glider_->StepGlides(&surface_, static_cast<double>(glideClock_.nsecsElapsed()) / 1e6 / kGlideTime.count());
    if (!glider_->Gliding())
        glideTimer_.stop();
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

// Each area is painted in device pixels, a band of rows at a time, into one
// small buffer that is copied to the window one to one as soon as it is
// painted. The buffer is all the memory painting keeps, whatever the
// window's size. The table is opaque everywhere, so the band is an opaque
// image: Qt copies it rather than blending it.
void TableWidget::paintTable(QPainter& painter, const QRegion& region)
{
    constexpr int kBandPixels = 64 * 1024;
    const qreal dpr = devicePixelRatioF();
    for (const QRect& area : region) {
        const int left = qFloor(area.left() * dpr);
        const int top = qFloor(area.top() * dpr);
        const QRect pixels(left, top, qCeil((area.left() + area.width()) * dpr) - left,
                           qCeil((area.top() + area.height()) * dpr) - top);
        if (pixels.isEmpty())
            continue;
        const int rows = std::clamp(kBandPixels / pixels.width(), 1, pixels.height());
        band_.resize(std::max<std::size_t>(band_.size(), static_cast<std::size_t>(rows) * pixels.width()));
        for (int y = pixels.top(); y <= pixels.bottom(); y += rows) {
            const QRect strip(pixels.left(), y, pixels.width(), std::min(rows, pixels.bottom() + 1 - y));
            QImage band(reinterpret_cast<uchar*>(band_.data()), strip.width(), strip.height(),
                        strip.width() * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGB32);
            surface_.Paint(band, strip.topLeft(), strip);
            painter.drawImage(QRectF(strip.x() / dpr, strip.y() / dpr, strip.width() / dpr, strip.height() / dpr), band);
        }
    }
    painted_ = true;
}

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

// ---- the hint's marks -------------------------------------------------------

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

void TableWidget::PointAt(int card)
{
    if (keys_ == nullptr)
        return;
    keys_->ShowOn(card);
    updateCursor();
}

void TableWidget::NotePlayed()
{
    FitZoom();
    played();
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
// black pip and the green cloth alike. The card's band is whole, the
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

// The keys of play go to the game while no mouse button holds anything;
// every other key, and any with Ctrl, Alt or Meta, is the window's.
void TableWidget::keyPressEvent(QKeyEvent* event)
{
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

void TableWidget::played()
{
    updateCursor();
    updateDropFrame(std::nullopt);
    if (played_)
        played_();
}

} // namespace quorvel
