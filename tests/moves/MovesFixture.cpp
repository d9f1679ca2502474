/*
 * Lays a position, turns card names into mouse events at the pixels the card library reports, and
 * reads back from the game where a card lies. LayOut keeps the number of cards it laid in a field
 * that Problems compares against, so a table has to be laid through LayOut before Problems can
 * judge it.
 */
#include "moves/MovesFixture.h"

#include "table/Geometry.h"

namespace quorvel::testing {

void MovesFixture::LayOut(const Position& p)
{
    Lay(p);
    laid = 0;
    for (const auto& column : p.columns)
        laid += static_cast<int>(column.size());
    for (const std::string& cell : p.freeCells)
        laid += cell.empty() ? 0 : 1;
    // A foundation is stored as its top value, which is also its number of cards: a top of 3 adds
    // 3.
    for (int top : p.foundations)
        laid += top;
}

std::pair<float, float> MovesFixture::PointOn(const std::string& name) const
{
    const Game& g = *game;
    int card = Card(name);
    bool covered = false;
    for (int c = 1; c <= 8; ++c) {
        // The loop stops short of the last row, since no card lies on that one and it can be
        // pressed in the middle.
        for (int r = 1; r < g.table().ColumnHeight(c); ++r)
            covered = covered || g.table().Tableau(r, c) == card;
    }
    float x = static_cast<float>(lib.GetCardX(card) + kCardWidth / 2);
    return {x, static_cast<float>(lib.GetCardY(card) + (covered ? 5 : kCardHeight / 2))};
}

void MovesFixture::Release(float x, float y)
{
    game->MouseMove(300, 300);
    game->MouseMove(x, y);
    game->MouseUp(kLeftButton, x, y);
}

void MovesFixture::Drag(const std::string& card, float x, float y)
{
    auto [px, py] = PointOn(card);
    Press(px, py);
    Release(x, y);
}

void MovesFixture::DragOnto(const std::string& card, const std::string& onto)
{
    Drag(card, float(lib.GetCardX(Card(onto)) + kCardWidth / 2), float(lib.GetCardY(Card(onto)) + kCardHeight / 2));
}

void MovesFixture::ClickJoker()
{
    Press(float(lib.GetCardX(kJoker1) + kCardWidth / 2), float(lib.GetCardY(kJoker1) + kCardHeight / 2));
    game->MouseUp(kLeftButton, 0, 0);
}

std::string MovesFixture::WhereIs(const std::string& name) const
{
    const Game& g = *game;
    int card = Card(name);
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= g.table().ColumnHeight(c); ++r) {
            if (g.table().Tableau(r, c) == card)
                return "column " + std::to_string(c) + " row " + std::to_string(r);
        }
    }
    for (int i = 1; i <= 4; ++i) {
        // Row 0 of the tableau names the card in a free cell, but it counts only while FreeCell
        // marks the cell as filled.
        if (g.table().FreeCell(1, i) != 0 && g.table().Tableau(0, i) == card)
            return "free cell " + std::to_string(i);
    }
    // Ids run in suits of thirteen: card 27 gives suit 3, value 1. A foundation at or above that
    // value already holds the card.
    int suit = (card - 1) / 13 + 1;
    int value = (card - 1) % 13 + 1;
    if (g.table().Foundation(1, suit) >= value)
        return "foundation " + std::to_string(suit);
    return "nowhere";
}

std::string MovesFixture::Problems()
{
    std::string problems = TableProblems(*game, lib);
    if (laid == 52)
        return problems;
    // This must match the wording of TableProblems exactly. If the sentence is absent, the count
    // has changed since the layout, and that is reported instead.
    std::string count = std::to_string(laid) + " cards on the table, not 52; ";
    auto at = problems.find(count);
    if (at == std::string::npos)
        return problems + "the table no longer holds the " + std::to_string(laid) + " cards laid out; ";
    return problems.erase(at, count.size());
}

} // namespace quorvel::testing
