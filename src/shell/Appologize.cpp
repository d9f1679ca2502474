#include "shell/Appologize.h"

#include "history/Journal.h"
#include "shell/Settings.h"

#include <cctype>

namespace quorvel {
namespace {

std::string UpperCase(std::string text)
{
    for (char& ch : text)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

} // namespace

// The one answer to an unexpected error in play: a redeal of the same hand,
// or a try at recovery that forgets the newest record (whose move the error
// may have cut short) and takes back the one below it. Nothing the error left
// half done is repaired, so no move taken back before or by the recovery may
// be made again by Redo on a table the error may have left half changed: the
// recovery empties the redo list, as the redeal does.
void Appologize(Game& game, const std::string& description)
{
    const std::string lines[] = {
        "Sorry if your play was spoiled by this error!",
        "Please let me know about this error ",
        UpperCase(description),
        settings::kHasContactAddress ? std::string("Email: ") + settings::kContactAddress
                                     : std::string("How to report it: ") + settings::kReportingGuide,
        "I am going to redeal the hand for you now",
        "Click YES to redeal, NO to try to recover",
    };
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += "\n\r";
        text += line;
    }

    if (game.windows().MsgBox(text, MsgButtons::YesNo, "Quorvel Unknown Bug") == MsgAnswer::Yes) {
        game.mnuRedeal_Click();
        return;
    }
    // Each No shortens the journal, so errors inside the Undo below, which
    // come back here, end at the latest with "Nothing to undo".
    game.journal().DropNewest();
    Journal(game).Undo();
    game.journal().ClearRedo();
}

} // namespace quorvel
