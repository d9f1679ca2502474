/*
 * Judges a move or a table afresh and answers with the first reason found against it, an empty
 * string meaning none. For a move, its cards are first read from where it says they lie, then its
 * destination settles whether the ordinary rules allow it, and last its joker flag must say the
 * opposite of that. A table is judged by counting the places each card lies in. With
 * QUORVEL_CHECK_SEARCH defined, the two checks at the end turn a reason into an abort; otherwise
 * they do nothing.
 */
#include "moves/SolverCheck.h"

#include "moves/Rules.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace quorvel::solver {
namespace {

// The cards that leave with the move, head first, or why none can.
std::string Leaving(const Board& b, const Move& m, std::array<Card, kMostInColumn>& cards)
{
    if (m.count < 1)
        return "no cards move";
    if (m.fromCell >= 0) {
        // A move has one source, so a cell move that names a column too is refused.
        if (m.fromCell > 3 || m.fromColumn >= 0 || m.count != 1 || b.cell[m.fromCell] != m.card)
            return "the free cell does not hold the card alone";
        cards[0] = m.card;
        return "";
    }
    if (m.fromColumn < 0 || m.fromColumn > 7)
        return "from no place on the table";
    const int height = b.height[m.fromColumn];
    // The head is the deepest card that moves: with 7 cards and a count of 3 it must lie at index
    // 4, and 4 to 6 leave. Comparing the count first keeps the index from going below zero.
    if (m.count > height || b.column[m.fromColumn][height - m.count] != m.card)
        return "the cards do not lie there";
    for (int k = 0; k < m.count; ++k)
        cards[k] = b.column[m.fromColumn][height - m.count + k];
    return "";
}

// Where a column takes the cards: whether the ordinary rules allow it, or
// why not even a joker does.
std::string IntoColumn(const Board& b, const Move& m, bool isRun, bool& ordinary)
{
    if (m.toIndex < 0 || m.toIndex > 7 || m.toIndex == m.fromColumn)
        return "to no other column";
    const int open = b.OpenCells();
    const bool intoEmpty = b.height[m.toIndex] == 0;
    if ((m.to == To::EmptyColumn) != intoEmpty)
        return "the column is not as the move says";
    if (intoEmpty) {
        ordinary = EmptyColumnTakesRank(RankOf(m.card), false)
            && (m.count == 1 || !StackMoveNeedsJoker(isRun, m.count, open, true, RankOf(m.card), false));
        return "";
    }
    const Card top = b.Top(m.toIndex);
    if (top != m.onto)
        return "the card it goes onto is not that column's top card";
    const bool builds = CardBuildsOn(m.card, top);
    // A refusal here holds whatever the joker flag says, so a single card that passes is an
    // ordinary move.
    if (m.count == 1) {
        if (!StackGoesOnto(1, builds, true))
            return "a single card goes only onto a card it builds on";
        ordinary = true;
        return "";
    }
    ordinary = !StackMoveNeedsJoker(isRun, m.count, open, false, RankOf(m.card), builds);
    return "";
}

} // namespace

std::string WhyIllegal(const Board& b, const Move& m)
{
    std::array<Card, kMostInColumn> cards{};
    if (std::string why = Leaving(b, m, cards); !why.empty())
        return why;
    bool isRun = true;
    // Leaving has bounded the count by now. A single card skips the loop and stays a run.
    for (int k = 1; k < m.count; ++k)
        isRun = isRun && CardBuildsOn(cards[k], cards[k - 1]);
    bool ordinary = false;
    switch (m.to) {
    case To::Foundation:
        // Suits count from 1, foundations from 0.
        if (m.count != 1 || m.toIndex != SuitOf(m.card) - 1)
            return "a foundation takes one card of its own suit";
        if (!IsNextOnFoundation(RankOf(m.card), b.home[m.toIndex]))
            return "not the next card of its foundation";
        ordinary = true;
        break;
    case To::FreeCell:
        if (m.count != 1 || m.fromColumn < 0 || m.toIndex < 0 || m.toIndex > 3 || b.cell[m.toIndex] != 0)
            return "a free cell takes one column card, and only while empty";
        ordinary = true;
        break;
    case To::EmptyColumn:
    case To::OntoCard:
        if (std::string why = IntoColumn(b, m, isRun, ordinary); !why.empty())
            return why;
        break;
    }
    // Equal flags are wrong both ways: both true wastes a joker, both false breaks a rule unpaid.
    if (m.joker == ordinary)
        return ordinary ? "a joker spent on a move the rules allow" : "breaks a rule without a joker";
    if (m.joker && b.jokers == 0)
        return "no joker is left";
    return "";
}

std::string WhyNoTable(const Board& b)
{
    std::array<int, kDeckSize + 1> seen{};
    for (int suit = 0; suit < 4; ++suit) {
        // Must come before the counting: 14 on the last suit would be card 53, past the end of
        // seen.
        if (b.home[suit] > kKing)
            return "a foundation past its king";
        for (int value = 1; value <= b.home[suit]; ++value)
            ++seen[13 * suit + value];
    }
    for (Card card : b.cell)
        if (card != 0)
            ++seen[card <= kDeckSize ? card : 0];
    // Slot 0 gathers whatever is no card of the deck. A 0 within a column's height counts there,
    // while in a free cell it only means empty.
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < b.height[c]; ++r)
            ++seen[b.column[c][r] <= kDeckSize ? b.column[c][r] : 0];
    for (int card = 1; card <= kDeckSize; ++card)
        if (seen[card] != 1)
            return "card " + std::to_string(card) + " lies in " + std::to_string(seen[card]) + " places";
    if (seen[0] != 0 || b.jokers > 2)
        return "no card of the deck, or more than two jokers";
    return "";
}

#if defined(QUORVEL_CHECK_SEARCH)
namespace {

[[noreturn]] void Stop(const char* what, const std::string& why)
{
    std::fprintf(stderr, "the search broke the rules: %s: %s\n", what, why.c_str());
    std::abort();
}

} // namespace
#endif

void CheckMove([[maybe_unused]] const Board& board, [[maybe_unused]] const Move& move)
{
#if defined(QUORVEL_CHECK_SEARCH)
    if (std::string why = WhyIllegal(board, move); !why.empty())
        Stop("a move", why);
#endif
}

void CheckTable([[maybe_unused]] const Board& board)
{
#if defined(QUORVEL_CHECK_SEARCH)
    if (std::string why = WhyNoTable(board); !why.empty())
        Stop("a table", why);
#endif
}

} // namespace quorvel::solver
