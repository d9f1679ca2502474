#pragma once

#include <string>

namespace quorvel {

// The rules of the game as the help window's text box shows them: 101 lines,
// each ended by CR LF and at most 73 characters wide, laid out for a
// fixed-width font.
std::string RulesText();

} // namespace quorvel
