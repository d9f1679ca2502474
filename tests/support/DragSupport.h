#pragma once

#include "support/JournalRecords.h"
#include "support/TableFixture.h"

#include <QImage>
#include <QPointF>

#include <string>

namespace quorvel::testing {

// Which jokers are in the player's hand: bit 1 joker 110, bit 2 joker 111.
inline constexpr int kNoJoker = 0;
inline constexpr int kJoker1Bit = 1;
inline constexpr int kJoker2Bit = 2;
inline constexpr int kBothJokers = kJoker1Bit | kJoker2Bit;

// A point on the table: an offset from a card's top-left corner when a card
// is named, otherwise a plain pixel position.
struct Spot {
    std::string card;
    QPointF at;
};

// Positions used by the drag tests. Each holds all 52 cards.
Position SingleDropTable();
Position StackDropTable();
Position PickUpTable();

// A game with a laid position, driven through its mouse handlers at pixel
// positions as the window would drive it.
class DragFixture : public TableFixture {
protected:
    // Where the pointer takes hold of a card: in the strip every card shows,
    // covered or not.
    static constexpr QPointF kGrip{35, 8};

    QPointF PointOf(const Spot& spot);
    QPointF GripOf(const std::string& card) { return PointOf({card, kGrip}); }

    void Press(QPointF p, int button = kLeftButton) { game->MouseDown(button, float(p.x()), float(p.y())); }
    void Move(QPointF p) { game->MouseMove(float(p.x()), float(p.y())); }
    void Release(QPointF p, int button = kLeftButton) { game->MouseUp(button, float(p.x()), float(p.y())); }

    // Takes the card at its grip and carries it, with a move on the way, to
    // the release point, where the button is let go. Just before the
    // release, promised notes the place the hand says it would go to (the
    // one the window frames while the mouse carries it).
    void DragTo(const std::string& card, QPointF release, int button = kLeftButton);
    quorvel::Place promised;

    // Clicks the jokers named by the bits, taking them into the hand.
    void TakeJokers(int jokers);
    int JokersHeld() const;
    int JokersSpent();

    // The journal holds one earlier move, so that a drop that empties it, or
    // fails to keep it, shows: the ace of hearts taken from column 7, which
    // kept three cards.
    static inline const UndoRecord kEarlierMove = ColumnRecord("AH", 7, 3);
    void SeedJournal();

    CardTable& Lib() { return lib; }
    std::string Problems() { return TableProblems(*game, lib); }
    QImage Picture() const { return surface.Image().copy(); }
};

} // namespace quorvel::testing
