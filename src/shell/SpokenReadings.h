#pragma once

// What the reading keys say: a column, the top row or the status line read
// aloud in one sentence, and the verdict told when it changes. Plain C++,
// in the words of SpokenNames.

#include <string>

namespace quorvel {

class Game;

// The keys that read the table aloud, each in one sentence. The column:
// "Column 3: king of spades, queen of hearts, seven of clubs on top",
// "Column 5: empty".
std::string ColumnSentence(const Game& game, int column);
// The top row: "Free cells: queen of diamonds, empty, empty, empty.
// Foundations: clubs empty, diamonds up to two, spades empty, hearts
// complete".
std::string TopRowSentence(const Game& game);
// The status line and the verdict at its right: "Deal 617, 12 moves, 1 of 5
// marks, joker 1 held. Can still be won".
std::string StatusSentence(const Game& game, const std::string& verdict);
// The verdict the status line now shows, as it is told to a player who
// cannot see it change: empty when it says nothing new since lastTold. A
// search on its way ("Searching…", or nothing yet) is no verdict, and "Won"
// the winning move says itself.
std::string VerdictChange(const std::string& lastTold, const std::string& now);

} // namespace quorvel
