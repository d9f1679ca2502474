#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <initializer_list>

class QAction;
class QWidget;

namespace quorvel {

class Game;
class HintControl;

// The game playing the rest of the deal itself: the moves of the winning line
// the hint holds, one at a time at a pace a player can follow (one who
// listens hears each move said before the next is made), each made as a
// player following the hint makes it, through the journal, so Undo takes
// them back. The move that brings the last card home ends the demo in the
// celebration.
//
// Any key, click or command stops it between two moves, so the table it
// leaves is always whole; the input that stops it then does what it does.
// Opening a menu is not yet a command: the demo plays on while the player
// looks in it.
class DemoPlay final : public QObject {
public:
    // played runs after each move, as after a player's.
    DemoPlay(Game& game, HintControl& hint, QWidget& window, std::function<void()> played);

    // The Demo command: starts the demo, or stops the one running. A table
    // with no winning line says so in a box and plays nothing.
    void Toggle();
    void Stop();
    bool Running() const { return running_; }

    // Every other command stops it.
    void StopOn(std::initializer_list<QAction*> commands);
    // The Demo command: its own key toggles the demo rather than stopping it.
    void SetCommand(QAction* command) { command_ = command; }
    // Told each time it starts or stops, whatever stopped it, so that the
    // window can show whether it plays.
    void SetRunningShown(std::function<void(bool running)> shown) { shown_ = std::move(shown); }
    // Told when the player stops it, by an input or a command, rather than
    // the demo ending itself: a listener cannot see the status line change.
    void SetStoppedTold(std::function<void()> told) { stoppedTold_ = std::move(told); }
    // About three moves a second; tests play faster.
    void SetPace(std::chrono::milliseconds pace) { pace_ = pace; }
    // Asked after each move how long a listener needs to hear what it said
    // (zero when no one listens): the next move waits for it.
    void SetListener(std::function<std::chrono::milliseconds()> hearing) { hearing_ = std::move(hearing); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();
    void Step();
    void setRunning(bool running);
    void stoppedByPlayer();

    Game& game_;
    HintControl& hint_;
    QWidget& window_;
    std::function<void()> played_;
    std::function<void(bool)> shown_;
    std::function<void()> stoppedTold_;
    QAction* command_ = nullptr;
    std::function<std::chrono::milliseconds()> hearing_;
    std::chrono::milliseconds pace_{330};
    QTimer timer_;
    bool running_ = false;
    // Which run of the demo a waiting step belongs to: one stopped and
    // started again must not be stepped by the run before.
    unsigned run_ = 0;
};

} // namespace quorvel
