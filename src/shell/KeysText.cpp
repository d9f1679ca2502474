#include "shell/KeysText.h"

#include "shell/HelpLines.h"

#include <array>

namespace quorvel {

namespace {

// Each key is shown beside the menu item it stands for, in the menu bar's
// order, with the body in column 12 as under "Undo:".
constexpr std::array<const char*, 14> kKeysLines = {
    "",
    "                                  Keys",
    "",
    "Every menu item answers to Alt with its underlined letter, and these",
    "keys do the same as the menu items they stand beside:",
    "",
    "Exit:      Ctrl+Q",
    "Deal:      Ctrl+N or F2",
    "UnDo:      Ctrl+Z",
    "Redeal:    Ctrl+R",
    "Mark:      Ctrl+M",
    "Undo Mark: Ctrl+U",
    "Hint:      H",
    "Help:      F1 shows this information.",
};

} // namespace

std::string KeysText() { return HelpLines(kKeysLines); }

} // namespace quorvel
