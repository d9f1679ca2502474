#pragma once

#include <span>
#include <string>

namespace quorvel {

// The help window's texts are kept as tables of lines, laid out with blanks
// for a fixed-width font; its text box takes them each ended by CR LF.
inline std::string HelpLines(std::span<const char* const> lines)
{
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace quorvel
