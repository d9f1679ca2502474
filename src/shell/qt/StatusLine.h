#pragma once

#include <QStatusBar>

class QLabel;

namespace quorvel {

class Game;

// One quiet line under the table: what the journal holds, the marks set, a
// joker held, and at its right end the deal's verdict when there is one,
// with what a command that answers it did just left of it.
// While the demo plays, the line starts by saying so.
class StatusLine final : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Reads the game's state afresh; the line changes only when its words do.
    void Show(const Game& game);
    // Whether the deal can still be won, as far as anyone has found out;
    // empty says nothing.
    void SetVerdict(const QString& verdict);
    void SetDemoPlaying(bool playing);
    // A few words on what a command did, beside the verdict; empty says
    // nothing.
    void SetNotice(const QString& notice);

    // The line as the player reads it: the demo's words, the left part, the
    // notice and the verdict.
    QString Text() const;
    QString Verdict() const;
    QString Notice() const;

private:
    QLabel* demo_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* verdict_ = nullptr;
};

} // namespace quorvel
