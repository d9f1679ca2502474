#pragma once

#include "table/Game.h"
#include "table/PlayEvents.h"

namespace quorvel {

// The shell's answers to what play reports: a win is celebrated (Finale) and
// an unexpected error apologised for (Appologize).
class ShellEvents final : public PlayEvents {
public:
    explicit ShellEvents(Game& game) : game_(game) {}

    void Won() override;
    void Failed(const std::string& description) override;

private:
    Game& game_;
};

// Sets the shell's answers on the game: wins and errors reach the player.
void AnswerPlay(Game& game);

} // namespace quorvel
