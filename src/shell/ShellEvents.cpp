/*
 * Passes the game's wins and errors on to the player, through an object AnswerPlay creates and
 * hands over to the game.
 */
#include "shell/ShellEvents.h"

#include "shell/Appologize.h"
#include "shell/Finale.h"

#include <memory>

namespace quorvel {

void ShellEvents::Won()
{
    // Calling an empty std::function throws, so without a callback the celebration simply starts.
    if (won_)
        won_();
    Finale(game_);
}

void ShellEvents::Failed(const std::string& description) { Appologize(game_, description); }

void AnswerPlay(Game& game, std::function<void()> won)
{
    game.SetEvents(std::make_unique<ShellEvents>(game, std::move(won)));
}

} // namespace quorvel
