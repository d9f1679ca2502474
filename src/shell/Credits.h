#pragma once

#include <string>

namespace quorvel {

// The five credit lines of the About box, joined by CR LF with no line break
// after the last.
std::string Credits();

} // namespace quorvel
