#pragma once

#include <cctype>
#include <string_view>

namespace quorvel {

// The text without the white space at either end: what a player typed into
// a box, or a test wrote into a position.
inline std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace quorvel
