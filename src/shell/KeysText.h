#pragma once

#include <string>

namespace quorvel {

// The keys of the menu commands, shown in the help window's text box after
// the rules, laid out as the rules are: a centred heading, labels at the left
// margin, each line ended by CR LF.
std::string KeysText();

} // namespace quorvel
