#include "shell/StatusText.h"

#include "table/Game.h"

namespace quorvel {

int MarksSet(const Game& game)
{
    int set = 0;
    for (int m = 1; m <= 5; ++m)
        set += game.Marks(m) > 0 ? 1 : 0;
    return set;
}

std::string StatusText(const Game& game)
{
    std::string text;
    if (game.DealNumber != 0)
        text = "Deal " + std::to_string(game.DealNumber) + "    ";
    text += "Moves: " + std::to_string(game.MovesMade());
    text += "    Marks: " + std::to_string(MarksSet(game)) + " of 5";
    const bool first = game.Joker1Held != kClear;
    const bool second = game.Joker2Held != kClear;
    if (first && second)
        text += "    Both jokers held";
    else if (first || second)
        text += "    Joker held";
    return text;
}

std::string DemoStatusText() { return "Demo: a key or a click on the table stops it"; }

} // namespace quorvel
