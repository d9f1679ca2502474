#pragma once

#include <string>

namespace quorvel {

// The five credit lines of the About box, joined by CR LF with no line break
// after the last.
std::string Credits();

// What the About box shows below the credits: the game's version, as the
// build sets it, and its licence. Two lines joined by CR LF.
std::string VersionAndLicence();

} // namespace quorvel
