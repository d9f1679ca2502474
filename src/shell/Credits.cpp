/*
 * Joins fixed wording, settings constants and the build's version macro into the About box's two
 * texts.
 */
#include "shell/Credits.h"

#include "shell/Settings.h"

namespace quorvel {

std::string Credits()
{
    std::string text;
    text += "Quorvel by ";
    text += settings::kAuthorName;
    text += "\r\n         ";
    // Without a contact address the reporting guide takes its place, so the line count stays the
    // same.
    text += settings::kHasContactAddress ? settings::kContactAddress : settings::kReportingGuide;
    text += "\r\n                <><><><>";
    text += "\r\n        Thanks to ";
    text += settings::kCardLibraryAuthor;
    text += "\r\nFor His Card Library";
    return text;
}

std::string VersionAndLicence()
{
    return std::string("Version ") + QUORVEL_VERSION + "\r\nFree software under the MIT licence";
}

} // namespace quorvel
