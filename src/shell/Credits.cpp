#include "shell/Credits.h"

#include "shell/Settings.h"

namespace quorvel {

std::string Credits()
{
    std::string text;
    text += "Quorvel by ";
    text += settings::kAuthorName;
    text += "\r\n         ";
    text += settings::kContactAddress;
    text += "\r\n                <><><><>";
    text += "\r\n        Thanks to ";
    text += settings::kCardLibraryAuthor;
    text += "\r\nFor His Card Library";
    return text;
}

} // namespace quorvel
