#pragma once

#include <QWidget>

namespace quorvel {

class Game;
class TableSurface;

// The table window's client area. It copies the backing image to the screen
// and turns Qt's mouse events into the game's handlers; the game does the rest.
class TableWidget final : public QWidget {
    Q_OBJECT

public:
    TableWidget(TableSurface& surface, QWidget* parent = nullptr);

    void SetGame(Game* game) { game_ = game; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void repaintTable();
    static bool anotherButtonDown(const QMouseEvent* event);
    void fitSurface();

    TableSurface& surface_;
    Game* game_ = nullptr;
    bool firstPaintDone_ = false;
    // The button whose press went to the game; only its release goes too.
    Qt::MouseButton heldButton_ = Qt::NoButton;
};

} // namespace quorvel
