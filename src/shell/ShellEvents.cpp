#include "shell/ShellEvents.h"

#include "shell/Appologize.h"
#include "shell/Finale.h"

#include <memory>

namespace quorvel {

void ShellEvents::Won() { Finale(game_); }

void ShellEvents::Failed(const std::string& description) { Appologize(game_, description); }

void AnswerPlay(Game& game) { game.SetEvents(std::make_unique<ShellEvents>(game)); }

} // namespace quorvel
