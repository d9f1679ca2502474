#pragma once

#include "table/Game.h"
#include "table/PlayEvents.h"

#include <functional>

namespace quorvel {

// The shell's answers to what play reports: a win is celebrated (Finale) and
// an unexpected error apologised for (Appologize). won, when given, is told
// of the win first, while the celebration has not begun: the window shows
// the won table's status before the cards start to fly.
class ShellEvents final : public PlayEvents {
public:
    explicit ShellEvents(Game& game, std::function<void()> won = {}) : game_(game), won_(std::move(won)) {}

    void Won() override;
    void Failed(const std::string& description) override;

private:
    Game& game_;
    std::function<void()> won_;
};

// Sets the shell's answers on the game: wins and errors reach the player.
void AnswerPlay(Game& game, std::function<void()> won = {});

} // namespace quorvel
