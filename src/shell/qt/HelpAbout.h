#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvel {

// The second window: the rules of the game, or the credits. It is never
// modal, so the table can be played while it is open. A new one always has
// the design layout: frame hidden, design place and size, caption
// "Quorvel Help", label empty.
class HelpAbout final : public QWidget {
    Q_OBJECT

public:
    explicit HelpAbout(QWidget* owner = nullptr);

    // How to play: the frame with the rules and OK shows; place, size and
    // caption stay as they are, so over the About view it keeps that size.
    void ShowRules();
    // About: the frame hides and the window shrinks to the credits.
    void ShowAbout();

    QFrame* Frame1 = nullptr;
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

private:
    QRect TwipsRect(int left, int top, int width, int height) const;
    void ShowNonModal();
    void FitRulesFont();
};

} // namespace quorvel
