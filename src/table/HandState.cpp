/*
 * Keeps the record of what the hand holds and moves the two jokers between table, hand and spent.
 * A pick-up is recorded by Grip and TakeRun, and EndHold clears only the three hold flags. A
 * joker's state is read from its held flag here and its disabled flag in the card library.
 */
#include "table/HandState.h"

#include <utility>

namespace quorvel {

void HandState::Grip(Int16 card, TablePoint lay)
{
    sourceCard_ = card;
    // With no card, the old lay position stays.
    if (card == 0)
        return;
    sourceX_ = static_cast<Int16>(lay.x);
    sourceY_ = static_cast<Int16>(lay.y);
}

void HandState::TakeRun(Int16 column, Int16 row, std::vector<std::int32_t> cards)
{
    sourceColumn_ = column;
    sourceRow_ = row;
    blockCards_ = std::move(cards);
    // Counted from the member, since the parameter has been moved from.
    blockCount_ = static_cast<Int16>(blockCards_.size());
}

void HandState::CarryTo(int x, int y)
{
    carryX_ = x;
    carryY_ = y;
}

void HandState::EndHold()
{
    dragging_ = kClear;
    blockPending_ = kClear;
    blockDragging_ = kClear;
}

JokerState HandState::StateOf(int joker) const
{
    // Asked first, so the held flag outranks the disabled one.
    if (IsHeld(joker))
        return JokerState::Held;
    return lib_.IsCardDisabled(joker) == kSet ? JokerState::Spent : JokerState::OnTable;
}

int HandState::JokersLeft() const
{
    int left = 0;
    for (const int joker : {kJoker1, kJoker2})
        left += lib_.IsCardDisabled(joker) == kSet ? 0 : 1;
    return left;
}

bool HandState::TakeJoker()
{
    for (const Int16 joker : {kJoker1, kJoker2}) {
        // With 110 held and 111 on the table, this takes 111.
        if (HeldFlag(joker) == kClear && lib_.IsCardDisabled(joker) != kSet) {
            HoldJoker(joker);
            return true;
        }
    }
    return false;
}

void HandState::HoldJoker(Int16 joker)
{
    HeldFlag(joker) = kSet;
    lib_.RemoveCard(hWnd_, joker);
}

// A spent joker is disabled so no repaint shows it again before the next
// deal.
bool HandState::SpendJoker()
{
    for (const Int16 joker : {kJoker1, kJoker2}) {
        // A reference, so clearing it clears the member.
        if (Int16& held = HeldFlag(joker); held != kClear) {
            held = kClear;
            lib_.SetCardDisabled(joker, kSet);
            return true;
        }
    }
    return false;
}

} // namespace quorvel
