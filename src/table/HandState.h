#pragma once

#include "cardlib/CardLibrary.h"
#include "common/CardIdentity.h"
#include "table/CheckedArray.h"
#include "table/Place.h"

#include <cstdint>
#include <vector>

namespace quorvel {

namespace testing {
class StateAccess;
}

// Where a joker is: lying on the table, taken into the hand, or spent.
enum class JokerState { OnTable, Held, Spent };

// What the hand holds, and how it got it: a single card (Dragging), or a
// stack armed at the press (BlockPending) and carried since (BlockDragging);
// the grip the pick-up took (the card, the column and row it lies at, the
// run on it, where it lay); where the keys carry it; and the jokers taken
// into the hand. The hand (moves/Hand.h) picks up, carries and lets go
// through these calls alone; everyone else reads.
class HandState {
public:
    HandState(CardLibrary& lib, HWnd hWnd) : lib_(lib), hWnd_(hWnd) {}

    // ---- what is held ----------------------------------------------------------
    Int16 Dragging() const { return dragging_; }
    Int16 BlockPending() const { return blockPending_; }
    Int16 BlockDragging() const { return blockDragging_; }
    // Whether cards are held, by the keys or by the mouse.
    bool Holding() const { return dragging_ == kSet || blockPending_ == kSet; }

    // The grip: the card a pick-up or a run's move takes (a run's head), the
    // column and row it is taken from, the cards that go with it, and where
    // the card lay when picked up.
    Int16 SourceCard() const { return sourceCard_; }
    Int16 SourceColumn() const { return sourceColumn_; }
    Int16 SourceRow() const { return sourceRow_; }
    Int16 SourceX() const { return sourceX_; }
    Int16 SourceY() const { return sourceY_; }
    const std::vector<std::int32_t>& BlockCards() const { return blockCards_; }
    Int16 BlockCount() const { return blockCount_; }
    // Where the keys carry what is held: the pointer the library's drag was
    // last given.
    int CarryX() const { return carryX_; }
    int CarryY() const { return carryY_; }

    // The card the library took up is gripped where it lies (no card: 0,
    // and nothing is held); held alone, or armed as a stack's head until it
    // is carried.
    void Grip(Int16 card, TablePoint lay);
    void HoldCard() { dragging_ = kSet; }
    void ArmStack() { blockPending_ = kSet; }
    void CarryStack() { blockDragging_ = kSet; }
    // The run taken from a column, head first, as it lies now.
    void TakeRun(Int16 column, Int16 row, std::vector<std::int32_t> cards);
    void CarryTo(int x, int y);
    // Nothing is held any more.
    void EndHold();

    // ---- the jokers --------------------------------------------------------------
    Int16 Joker1Held() const { return joker1Held_; }
    Int16 Joker2Held() const { return joker2Held_; }
    bool JokerHeld() const { return joker1Held_ != kClear || joker2Held_ != kClear; }
    // Whether this joker (110 or 111) is in the hand.
    bool IsHeld(int joker) const { return HeldFlag(joker) != kClear; }
    // A spent joker is disabled; one neither held nor spent lies on the
    // table.
    JokerState StateOf(int joker) const;
    // Jokers not yet spent, on the table or held.
    int JokersLeft() const;

    // Takes the next joker still on the table into the hand, joker 110
    // first, as clicking it does. Returns whether one was taken.
    bool TakeJoker();
    // The joker goes into the hand, whether or not it was held already.
    void HoldJoker(Int16 joker);
    // A move that breaks a rule pays with the joker held, 110 first. Returns
    // whether one was held to pay with.
    bool SpendJoker();
    // A new deal: no joker is held.
    void DropJokers() { joker1Held_ = joker2Held_ = kClear; }

private:
    friend class testing::StateAccess;

    Int16 HeldFlag(int joker) const { return joker == kJoker1 ? joker1Held_ : joker2Held_; }
    Int16& HeldFlag(int joker) { return joker == kJoker1 ? joker1Held_ : joker2Held_; }

    CardLibrary& lib_;
    HWnd hWnd_;
    Int16 dragging_ = 0;
    Int16 blockPending_ = 0;
    Int16 blockDragging_ = 0;
    Int16 joker1Held_ = 0;
    Int16 joker2Held_ = 0;
    Int16 sourceCard_ = 0;
    Int16 sourceColumn_ = 0;
    Int16 sourceRow_ = 0;
    Int16 sourceX_ = 0;
    Int16 sourceY_ = 0;
    std::vector<std::int32_t> blockCards_;
    Int16 blockCount_ = 0;
    int carryX_ = 0;
    int carryY_ = 0;
};

} // namespace quorvel
