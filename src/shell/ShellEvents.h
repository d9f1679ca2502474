#pragma once

#include "shell/Finale.h"
#include "table/Game.h"
#include "table/PlayEvents.h"

#include <functional>

namespace quorvel {

// The shell's answers to what play reports: a win is celebrated and an
// unexpected error apologised for (Appologize); a new deal ends the
// celebration. won, when given, is told of the win first, while the
// celebration has not begun: the window shows the won table's status before
// the cards start to fly.
class ShellEvents final : public PlayEvents {
public:
    ShellEvents(Game& game, Celebration& celebration, std::function<void()> won = {})
        : game_(game), celebration_(celebration), won_(std::move(won))
    {
    }

    void Won() override;
    void NewDeal() override { celebration_.End(); }
    void Failed(const std::string& description) override;

private:
    Game& game_;
    Celebration& celebration_;
    std::function<void()> won_;
};

// Sets the shell's answers on the game: wins and errors reach the player,
// and the celebration runs on the one given.
void AnswerPlay(Game& game, Celebration& celebration, std::function<void()> won = {});

} // namespace quorvel
