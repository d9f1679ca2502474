#pragma once

#include "shell/TableAreas.h"

#include <QPointF>
#include <QRect>
#include <QWidget>

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QKeyEvent;
class QPainter;

namespace quorvel {

class CardTable;

class Game;
class Celebration;
class KeyboardPlay;
class TableSurface;

// The table window's client area. It paints the table at the window's zoom
// from its cards, and turns Qt's mouse events into the game's
// handlers, in pixels of the table; the game does the rest.
class TableWidget final : public QWidget {
    Q_OBJECT

public:
    TableWidget(TableSurface& surface, QWidget* parent = nullptr);
    ~TableWidget() override;

    void SetGame(Game* game, const Celebration* celebration);
    // Play from the keyboard on this table; null while no game is set.
    KeyboardPlay* Keys() const { return keys_.get(); }
    // Told the scale (zoom times the screen's device pixel ratio) the table
    // is about to take, once the window has shown its table, before the game
    // draws it again at that scale.
    void SetScaleHandler(std::function<void(qreal)> handler) { scaleChanging_ = std::move(handler); }
    // Told after anything the table's events did to the game: a mouse
    // handler returned, or a change drawn on the table.
    void SetPlayedHandler(std::function<void()> handler) { played_ = std::move(handler); }

    // Widget pixels per pixel of the table.
    qreal Zoom() const { return zoom_; }
    // The widget point where the table's corner lies: the table stands in
    // the middle of a window wider or taller than its shape.
    QPointF Corner() const { return corner_; }
    QPointF ToTable(QPointF widgetPoint) const { return (widgetPoint - corner_) / zoom_; }
    // The widget pixel that shows the middle of a table pixel.
    QPoint ToWidget(QPoint tablePoint) const;
    // The widget pixels a rectangle of the table touches, rounded outward.
    QRect ToWidget(const QRect& tableArea) const;

    // The hint's marks, areas of the table in table pixels, shown over the
    // cards until they are set again (empty clears them): the card (or run,
    // or joker) to take, then where it goes when the step is a move. The
    // card is framed, its destination framed in dashes, and an arrow runs
    // from one to the other (TableHintMarks.cpp).
    void SetHintMarks(std::vector<TableArea> marks);
    // The keyboard's cursor shown on the card: the hint's marked card, so
    // that Enter makes the marked move.
    void PointAt(int card);
    // After a move made other than by the table's own mouse and keys.
    void NotePlayed();
    // A deal was just laid: the keyboard's cursor forgets the rows of the
    // table before.
    void NewDeal();
    // The card library that glides the cards moved other than under the
    // pointer; none (the default) makes every move land at once.
    void SetGlider(CardTable* glider);
    // Cards that moved since the last call glide from where they lay to
    // where they now lie, in kGlideTime; glides still running land first.
    // The window calls it after every command and every input on the
    // table (through the played handler); a second call with nothing moved
    // since changes nothing.
    void ShowMoves();
    // Every glide lands now, and what lies where it is now glides no more:
    // a new deal, or a table about to celebrate.
    void SettleCards();
    static constexpr std::chrono::milliseconds kGlideTime{150};
    const std::vector<TableArea>& HintMarks() const { return hintMarks_; }
    // Where the frame around the place the mouse's cards would go is drawn,
    // in widget pixels; empty when nothing is carried or the release would
    // be refused.
    QRect DropFrame() const { return dropFrame_; }

    // The zoom follows the window's size and the longest column: a column
    // grown past what the window shows makes it shrink, and it grows back
    // once the column is gone. The table is drawn again when it changes, but
    // never while cards are carried.
    void FitZoom();

    // The window is never so small that a covered card's strip cannot be read.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The widget, its zoom and the routing of input (TableWidget.cpp).
    void repaintTable();
    static bool anotherButtonDown(const QMouseEvent* event);
    bool fitSurface();
    int longestColumn() const;
    bool pickUpOpen() const;
    void tableChanged(const QRect& area);
    void pickUpLost();
    void played();
    QAction* commandOf(const QKeyEvent& key) const;

    // The table painted into the window a band of rows at a time
    // (TableBand.cpp).
    void paintTable(QPainter& painter, const QRegion& region);

    // The cursor's frame and the drop frame (TableFrames.cpp).
    QRect frameAround(const TableArea& area) const;
    void paintFrame(QPainter& painter, const QRect& frame) const;
    QRect cursorFrame() const;
    void updateDropFrame(std::optional<QPointF> at);
    void updateBand(const QRect& frame);
    void updateCursor();

    // The glide clock (TableGlideClock.cpp).
    void stepGlides();

    // The hint's marks and arrow (TableHintMarks.cpp).
    QRect hintMarkRect(const TableArea& mark) const;
    QRect hintIndexRect(const TableArea& mark) const;
    QRect hintArrowRect() const;
    void paintHintArrow(QPainter& painter) const;
    void paintHintMarks(QPainter& painter, const QRect& area) const;

    TableSurface& surface_;
    Game* game_ = nullptr;
    std::function<void(qreal)> scaleChanging_;
    std::function<void()> played_;
    qreal zoom_ = 1.0;
    QPointF corner_;
    // The first show has dealt the first game.
    bool dealtOnShow_ = false;
    // The window has painted its table at least once.
    bool painted_ = false;
    // The band of rows the table is painted into on its way to the window.
    std::vector<std::uint32_t> band_;
    bool fitQueued_ = false;
    // The button whose press went to the game; only its release goes too.
    Qt::MouseButton heldButton_ = Qt::NoButton;
    std::unique_ptr<KeyboardPlay> keys_;
    // The widget area the cursor's frame was last drawn in.
    QRect cursorDrawn_;
    // The frame drawn around the place the mouse's cards would go.
    QRect dropFrame_;
    CardTable* glider_ = nullptr;
    QTimer glideTimer_;
    QElapsedTimer glideClock_;
    std::vector<TableArea> hintMarks_;
};

} // namespace quorvel
