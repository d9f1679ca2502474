#include "shell/StatusText.h"

#include "table/JournalRecords.h"
#include "table/Game.h"

namespace quorvel {

int MovesInJournal(const Game& game)
{
    int moves = 0;
    for (int newest = game.UndoCount; newest >= 1; ++moves) {
        const UndoRecord& r = game.UndoList(newest);
        // A stack header stands above its cards' records; a card record left
        // newest without its header (the apology dropped it) is a move of
        // its own, as Undo reads it.
        newest -= IsStackHeader(r) ? StackCards(r) + 1 : 1;
    }
    return moves;
}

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
    text += "Moves: " + std::to_string(MovesInJournal(game));
    text += "    Marks: " + std::to_string(MarksSet(game)) + " of 5";
    const bool first = game.Joker1Held != kClear;
    const bool second = game.Joker2Held != kClear;
    if (first && second)
        text += "    Both jokers held";
    else if (first || second)
        text += "    Joker held";
    return text;
}

} // namespace quorvel
