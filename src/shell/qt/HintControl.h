#pragma once

#include "shell/Hint.h"
#include "shell/KnownVerdicts.h"
#include "shell/qt/HintSearch.h"

#include <QObject>

#include <functional>
#include <string>
#include <initializer_list>
#include <vector>

class QAction;
class QWidget;

namespace quorvel {

class Game;
class StatusLine;
class TableWidget;
class WindowSystem;

// The hint in the window: the Hint command's marks on the table and its
// message box, and the verdict at the status line's right, kept by a search
// on a thread of its own after every change of position.
//
// The marks stay until the next input: any key or mouse press in the window
// (the table, the menu bar), or any other command.
class HintControl final : public QObject {
public:
    HintControl(Game& game, WindowSystem& windows, QWidget& window, TableWidget& table, StatusLine& line);

    // Every command but Hint clears the marks.
    void ClearMarksOn(std::initializer_list<QAction*> commands);
    // Told of each step the marks show, once they show it.
    void SetStepShown(std::function<void(const Hint::Step&)> shown) { stepShown_ = std::move(shown); }
    // Told of the verdict when it says something new (shell/SpokenReadings.h,
    // VerdictChange): a deal that turns out lost, or that a joker can still
    // save, is said, not only shown.
    void SetVerdictTold(std::function<void(const std::string&)> told) { verdictTold_ = std::move(told); }
    // A sentence has just told the player the deal can be won from here
    // (Undo to winnable's): the verdict need not say it again.
    void WinnableToldAlready() { lastTold_ = kStillWinnable; }

    // After every command and every move: a new position clears the marks
    // and the verdict, and sets the search going unless the rest of the last
    // line answers at once.
    void PositionChanged();
    // The Hint command: shows the answer now, or as soon as the search for
    // the table as it stands gives it.
    void ShowHint();
    void ClearMarks();
    // Calls then once the answer for the table as it stands is known: now,
    // when it is already.
    void WhenAnswered(std::function<void()> then);
    // Says in a box why the table has no next step to show: no line wins, or
    // none was found. Nothing while the answer is unknown or the deal is won.
    void SayWhyNoStep();

    const Hint& hint() const { return hint_; }
    // Every table the verdict has decided so far.
    const KnownVerdicts& Known() const { return known_; }
    // Whether a search for the table now is still running: for the hint's
    // answer, or with the verdict's larger budget after it.
    bool Searching() const { return search_.Searching(); }
    bool Deciding() const { return search_.Deciding(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void found(const SolverPosition& position, const SolverResult& result, bool more);
    void showVerdict();
    void showMarks();
    bool followMarks();

    Game& game_;
    WindowSystem& windows_;
    QWidget& window_;
    TableWidget& table_;
    StatusLine& line_;
    Hint hint_;
    KnownVerdicts known_;
    bool hintWanted_ = false;
    std::vector<std::function<void()>> whenAnswered_;
    std::function<void(const Hint::Step&)> stepShown_;
    std::function<void(const std::string&)> verdictTold_;
    // The verdict last told; a deal is expected to be winnable, so that
    // is taken as told.
    static constexpr const char* kStillWinnable = "Can still be won";
    std::string lastTold_ = kStillWinnable;
    // Last, so that it is destroyed first: its thread is joined before
    // anything its outcome would reach.
    HintSearch search_;
};

} // namespace quorvel
