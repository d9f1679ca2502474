/*
 * Composes the status line's text from the table's deal number, the journal's counts and the
 * jokers in hand, its parts set apart by four spaces.
 */
#include "shell/StatusText.h"

#include "table/Game.h"

namespace quorvel {

std::string StatusText(const Game& game)
{
    std::string text;
    if (const long number = game.table().DealNumber(); number != 0)
        text = "Deal " + std::to_string(number) + "    ";
    const JournalStore& journal = game.journal();
    text += "Moves: " + std::to_string(journal.MovesMade());
    text += "    Marks: " + std::to_string(journal.MarksSet()) + " of " + std::to_string(JournalStore::kMarks);
    const bool first = game.hand().IsHeld(kJoker1);
    const bool second = game.hand().IsHeld(kJoker2);
    // Both must be tested first, since the next branch is also true when two are held.
    if (first && second)
        text += "    Both jokers held";
    else if (first || second)
        text += "    Joker held";
    return text;
}

std::string DemoStatusText() { return "Demo: a key or a click on the table stops it"; }

} // namespace quorvel
