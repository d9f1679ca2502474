#include "table/Game.h"

namespace quorvel {

void Game::Appologize(const std::string&) {}

} // namespace quorvel
