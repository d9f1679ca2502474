#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvel {

// The second window: the rules of the game, or the credits. It is never
// modal, so the table can be played while it is open, and it is the game's
// own window: it stays above the table while open, and opens centred over
// it. A new one always has the design layout: frame hidden, design size,
// caption "Quorvel Help", label empty. Escape closes it, as Close and OK do.
//
// A screen reader reads it as it reads any document window: the keyboard
// lands in the text of the view that shows (the rules, or the credits), and
// the controls of the other view are hidden, out of the Tab order.
//
// The design is laid out in twips for a table shown pixel for pixel; the
// window grows it by the table's zoom, so its text reads beside the cards on
// any screen, and lays its controls out again whenever the player resizes it.
class HelpAbout final : public QWidget {
    Q_OBJECT

public:
    // `tableZoom` tells how large the game shows its table (widget pixels per
    // pixel of the table) when the window loads; none means pixel for pixel.
    explicit HelpAbout(QWidget* owner = nullptr, const std::function<qreal()>& tableZoom = {});

    // How to play: the frame with the rules and OK shows; place, size and
    // caption stay as they are, so over the About view it keeps that size.
    void ShowRules();
    // About: the frame hides and the window shrinks to the credits, the
    // version and the licence, centred again over the game's window.
    void ShowAbout();

    // How much the design layout and its fonts are grown: the table's zoom
    // when the window loaded, never less than one.
    qreal Scale() const { return scale_; }

    QWidget* Frame1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;

signals:
    // The window has been closed and is done with; its owner forgets it at
    // once and lets Qt delete it later.
    void Discarded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Pixels(int twips) const;
    QSize DesignSize(int widthTwips, int heightTwips) const;
    void BuildAboutView(int fontPixels);
    QFont BuildRulesView(int fontPixels);
    void PlaceOnScreen(QSize size, int leftTwips, int topTwips);
    void LayOut();
    void FitRulesFont();
    int RulesWidth(const QFont& font) const;
    void ShowNonModal();

    qreal scale_ = 1.0;
    int rulesPixels_ = 0;
};

} // namespace quorvel
