#pragma once

#include "support/JournalRecords.h"
#include "support/TableFixture.h"

#include <string>
#include <vector>

namespace quorvel::testing {

// A table laid from a small position, clicked on by card name, and checked
// as a whole after each move.
class MovesFixture : public TableFixture {
public:
    // The mouse's gestures, in pixels of the table, as the window hands them
    // to the game. Public, so that a table of cases can name them.
    void Press(float x, float y) { game->MouseDown(kLeftButton, x, y); }
    // The pointer wanders off before it comes to (x, y) and lets go there.
    void Release(float x, float y);
    void Drag(const std::string& card, float x, float y);
    // Let go over the middle of another card's face, where it lands on it.
    void DragOnto(const std::string& card, const std::string& onto);
    void RightClickOn(const std::string& name)
    {
        auto [x, y] = PointOn(name);
        RightClick(x, y);
    }
    // Joker 110 taken into the hand by a click on it.
    void ClickJoker();

protected:
    // Lays the position on a bare table and remembers how many cards it put
    // there.
    void LayOut(const Position& p);

    // A point on the card the player can see: a covered column card shows
    // only its top 16 pixels, any other card its whole face.
    std::pair<float, float> PointOn(const std::string& name) const;
    void RightClick(float x, float y) { game->MouseDown(kRightButton, x, y); }

    // Where the game's own state says the card lies: "column 3 row 2",
    // "free cell 1", "foundation 4", or "nowhere".
    std::string WhereIs(const std::string& name) const;

    // TableProblems for a position of fewer than 52 cards: the same checks,
    // and the table must still hold exactly the cards laid out.
    std::string Problems();

    std::vector<UndoRecord> Journal() const { return JournalOf(*game); }

    int laid = 0;
};

} // namespace quorvel::testing
