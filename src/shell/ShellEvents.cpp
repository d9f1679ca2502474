/*
 * Connects play's reports to the celebration and the apology.
 */
#include "shell/ShellEvents.h"

#include "shell/Appologize.h"

#include <memory>

namespace quorvel {

void ShellEvents::Won()
{
    // won may be left out, and calling an empty std::function throws std::bad_function_call.
    if (won_)
        won_();
    celebration_.Run(game_);
}

void ShellEvents::Failed(const std::string& description) { Appologize(game_, description); }

void AnswerPlay(Game& game, Celebration& celebration, std::function<void()> won)
{
    game.SetEvents(std::make_unique<ShellEvents>(game, celebration, std::move(won)));
}

} // namespace quorvel
