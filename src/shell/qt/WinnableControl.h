#pragma once

#include "history/JournalPositions.h"
#include "shell/BackToWinnable.h"
#include "shell/qt/WinnableSearch.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace quorvel {

class Game;
class HintControl;
class StatusLine;

// Undo to winnable in the window. On a table the verdict calls lost, the
// command looks back along the journal (on the search's own thread, so the
// window keeps painting) and takes back moves, as Undo does, to the newest
// position from which the deal can still be won; on any other table it
// takes nothing back. Either way the status line says what it did, beside
// the verdict, until the table changes, and the screen reader says it too.
//
// A command given before the verdict is known waits for it. The look is
// dropped when the table changes before it answers: the player has moved on.
class WinnableControl final : public QObject {
public:
    // played runs after the moves are taken back, as after any command;
    // say speaks a sentence to the screen reader.
    WinnableControl(Game& game, HintControl& hint, StatusLine& line, std::function<void()> played,
                    std::function<void(const std::string&)> say, WinnableLimits limits = {});

    // The command.
    void UndoToWinnable();
    // After every command and every move: a look for a table that has
    // changed since is dropped, and so are the words said of it.
    void PositionChanged();

    // Whether a look back is under way, or waits for the verdict.
    bool Looking() const { return waiting_ || search_.Searching(); }

private:
    void lookBack();
    void found(const NewestWinnable& outcome);
    // The words on the status line and to the screen reader, for the table
    // as it stands now.
    void tell(const std::string& words, bool spoken = true);

    Game& game_;
    HintControl& hint_;
    StatusLine& line_;
    std::function<void()> played_;
    std::function<void(const std::string&)> say_;
    bool waiting_ = false;
    // The journal's positions the look under way was given.
    std::optional<JournalPositions> asked_;
    // The table the status line's words were said of: where the cards lay
    // and the moves made.
    std::optional<std::pair<SolverPosition, int>> toldOf_;
    // Last, so that it is destroyed first: its thread is joined before
    // anything its outcome would reach.
    WinnableSearch search_;
};

} // namespace quorvel
