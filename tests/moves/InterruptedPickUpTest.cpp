#include "support/DragSupport.h"

#include "support/Positions.h"
#include "table/Geometry.h"

namespace quorvel::testing {
namespace {

// What comes between taking hold of a card or a run and letting it go.
enum class Interruption { Press, UnDo, UndoMark, Deal, Redeal, Lost };

// Each row holds a card (6H) or the run 8D 7C 6H, perhaps carries it, is
// interrupted, then lets go at `release` (and once more elsewhere). Whatever
// was held must go back first, so no release lands it on the table the
// interruption left: after a press the table is as it was before the pick-up,
// after UnDo or Undo Mark as it was before the undone move, after Deal or
// Redeal as dealt.
struct InterruptedCase {
    const char* behaviour;
    const char* held;
    bool carried;
    Interruption interruption;
    QPointF release;
    Spot pressed = {};    // a press: where it comes down
    bool pressPicks = {}; // and whether it takes hold of a card itself
};

const QPointF kBareTable{900, 650};
const QPointF kOverAFreeCell{150, 40};
const QPointF kOverFreeCellOne{50, 40};
// 9C, back in column 2 once its move is undone.
const QPointF kOnTheUncoveredCard{150, 150};

const InterruptedCase kCases[] = {
    {"a card carried, then a press on bare table", "6H", true, Interruption::Press, kBareTable, {"", {900, 600}},
     false},
    {"a card carried, then a press on another card", "6H", true, Interruption::Press, kBareTable, {"KH", {35, 8}},
     true},
    {"a run carried, then a press on its own top card", "8D", true, Interruption::Press, kBareTable, {"6H", {35, 8}},
     true},
    {"a run carried, then a press on bare table", "8D", true, Interruption::Press, kBareTable, {"", {900, 600}},
     false},

    {"a card carried, UnDo, let go over a free cell", "6H", true, Interruption::UnDo, kOverAFreeCell},
    {"a card picked up, UnDo, let go over a free cell", "6H", false, Interruption::UnDo, kOverAFreeCell},
    {"a run armed, UnDo, let go on the card the undone move uncovered", "8D", false, Interruption::UnDo,
     kOnTheUncoveredCard},
    {"a run carried, UnDo, let go on the card the undone move uncovered", "8D", true, Interruption::UnDo,
     kOnTheUncoveredCard},

    {"a card carried, Undo Mark, let go over a free cell", "6H", true, Interruption::UndoMark, kOverAFreeCell},
    {"a run carried, Undo Mark, let go on the card the undone move uncovered", "8D", true, Interruption::UndoMark,
     kOnTheUncoveredCard},

    {"a card picked up, Deal", "6H", false, Interruption::Deal, kOverFreeCellOne},
    {"a card carried, Deal", "6H", true, Interruption::Deal, kOverFreeCellOne},
    {"a run carried, Deal", "8D", true, Interruption::Deal, kOverFreeCellOne},

    // The window lost the pointer to a menu, another window or the window
    // manager: the release comes later, or never.
    {"a card picked up, the pointer lost", "6H", false, Interruption::Lost, kOverAFreeCell},
    {"a card carried, the pointer lost", "6H", true, Interruption::Lost, kOverAFreeCell},
    {"a run armed, the pointer lost", "8D", false, Interruption::Lost, kOnTheUncoveredCard},
    {"a run carried, the pointer lost", "8D", true, Interruption::Lost, kOnTheUncoveredCard},

    {"a card carried, Redeal", "6H", true, Interruption::Redeal, kOverFreeCellOne},
    {"a run armed, Redeal", "8D", false, Interruption::Redeal, kOverFreeCellOne},
    {"a run carried, Redeal", "8D", true, Interruption::Redeal, kOverFreeCellOne},
};

class InterruptedPickUp : public DragFixture {};

TEST_F(InterruptedPickUp, WhatWasHeldGoesBackBeforeTheInterruptionActs)
{
    for (const InterruptedCase& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        StartUp();
        // The run 8D 7C 6H at the foot of column 1, in a layout the deal
        // would never give.
        Lay(Complete(Position::Parse("1: KS 8D 7C 6H | 2: 9C")));
        const std::string beforeTheMove = Describe(*game);
        windows.answers.assign(4, MsgAnswer::No);
        windows.shown.clear();
        game->mnuMark_Click();
        // 9C fits nowhere but a free cell: the move UnDo and Undo Mark take back.
        game->MouseDown(kRightButton, SlotX(2) + 30, RowY(1) + 30);
        ASSERT_EQ(game->journal().UndoCount(), 1);
        const std::string beforeThePickUp = Describe(*game);

        const bool run = std::string(c.held) == "8D";
        const QPointF pressed = PointOf(c.pressed); // where it lies before the pick-up
        Press(GripOf(c.held));
        ASSERT_EQ(run ? game->hand().BlockPending() : game->hand().Dragging(), kSet);
        if (c.carried)
            Move({600, 500});

        std::string expected = beforeTheMove;
        int journal = 0;
        switch (c.interruption) {
        case Interruption::Press:
            Press(pressed);
            EXPECT_EQ(game->hand().Dragging(), c.pressPicks ? kSet : kClear);
            EXPECT_EQ(game->hand().BlockPending(), kClear);
            expected = beforeThePickUp;
            journal = 1;
            break;
        case Interruption::UnDo: game->mnuUndo_Click(); break;
        case Interruption::UndoMark: game->mnuUndoMark_Click(); break;
        case Interruption::Deal: game->mnuDeal_Click(); break;
        case Interruption::Redeal: game->mnuRedeal_Click(); break;
        case Interruption::Lost:
            game->PickUpLost();
            expected = beforeThePickUp;
            journal = 1;
            break;
        }
        if (c.interruption == Interruption::Deal || c.interruption == Interruption::Redeal)
            expected = Describe(DealtFrom(*game));
        if (c.interruption != Interruption::Press) {
            EXPECT_EQ(game->hand().Dragging(), kClear);
            EXPECT_EQ(game->hand().BlockPending(), kClear);
            EXPECT_EQ(game->hand().BlockDragging(), kClear);
        }

        Move(c.release);
        Release(c.release);
        Release({300, 300});

        EXPECT_TRUE(windows.shown.empty()) << "the release ended in the apology";
        EXPECT_EQ(Describe(*game), expected) << "a card held before the interruption landed on the table after it";
        EXPECT_EQ(game->journal().UndoCount(), journal);
        EXPECT_FALSE(lib.IsDragging());
        EXPECT_EQ(Problems(), "");
    }
}

} // namespace
} // namespace quorvel::testing
