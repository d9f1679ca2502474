/*
 * Puts a column, the top row or the status line into one string of words, read afresh from the
 * game on each call, and picks out the verdicts worth telling. Nothing is kept between calls: the
 * caller remembers the verdict last told and passes it back in.
 */
#include "shell/SpokenReadings.h"

#include "common/CardIdentity.h"
#include "moves/Rules.h"
#include "shell/SpokenNames.h"
#include "table/Game.h"

namespace quorvel {

std::string ColumnSentence(const Game& game, int column)
{
    const Table& table = game.table();
    const int height = table.ColumnHeight(column);
    std::string words = "Column " + std::to_string(column) + ": ";
    if (height == 0)
        return words + "empty";
    // Rows count from 1, so the cards are read in order down to the last: at height 3, rows 1 and
    // 2 are followed by a comma and row 3 by "on top".
    for (int row = 1; row <= height; ++row)
        words += CardWords(table.Tableau(row, column)) + (row < height ? ", " : " on top");
    return words;
}

std::string TopRowSentence(const Game& game)
{
    const Table& table = game.table();
    std::string words = "Free cells: ";
    for (int cell = 1; cell <= kFreeCells; ++cell) {
        const int card = table.FreeCellCard(cell);
        // The last cell closes with a full stop, so the foundations start a sentence of their own.
        words += (card != 0 ? CardWords(card) : "empty") + (cell < kFreeCells ? ", " : ". ");
    }
    words += "Foundations: ";
    for (int suit = 1; suit <= kFoundations; ++suit) {
        const int value = table.Foundation(1, suit);
        words += SuitWords(suit) + " "
            + (value == 0                       ? std::string("empty")
                   : IsFoundationComplete(value) ? std::string("complete")
                                                 : "up to " + RankWords(value))
            + (suit < kFoundations ? ", " : "");
    }
    return words;
}

std::string StatusSentence(const Game& game, const std::string& verdict)
{
    std::string words;
    // Number 0 stands for a deal without one; the sentence then opens with the move count.
    if (const long number = game.table().DealNumber(); number != 0)
        words = "Deal " + std::to_string(number) + ", ";
    const JournalStore& journal = game.journal();
    const int moves = journal.MovesMade();
    words += std::to_string(moves) + (moves == 1 ? " move, " : " moves, ");
    words += std::to_string(journal.MarksSet()) + " of " + std::to_string(JournalStore::kMarks) + " marks";
    const bool first = game.hand().IsHeld(kJoker1);
    const bool second = game.hand().IsHeld(kJoker2);
    if (first && second)
        words += ", both jokers held";
    else if (first || second)
        words += ", joker " + std::string(first ? "1" : "2") + " held";
    // The words the line shows, but for the search's ellipsis, which a
    // voice reads as nothing.
    if (verdict == "Searching…")
        words += ". Searching whether it can be won";
    else if (!verdict.empty())
        words += ". " + verdict;
    return words; // begins with "Deal" or a number
}

std::string VerdictChange(const std::string& lastTold, const std::string& now)
{
    // Compared as exact text, ellipsis character included. With lastTold still "A", a verdict
    // going from "A" through "Searching…" back to "A" is not told twice.
    if (now.empty() || now == "Searching…" || now == "Won" || now == lastTold)
        return "";
    return now;
}

} // namespace quorvel
