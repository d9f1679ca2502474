#include "support/JournalRecords.h"
#include "support/Positions.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel::testing {
namespace {

// 9D goes back and forth between column 1, where it lies on TS, and free
// cell 1, each way a right-click; AC waits alone in column 2.
Position Laid()
{
    return Complete(Position::Parse("1: TS 9D | 2: AC"));
}

// A journal filled to its last record with moves that really were made:
// 9D to free cell 1 and back onto TS, over and over. The newest record, at
// the limit, is the right-click that brought 9D back from the free cell.
class JournalLimitTest : public TableFixture {
protected:
    JournalLimitTest()
    {
        game->table().OrderDeck();
    }

    void RightClickAt(QPoint p) { game->MouseDown(kRightButton, float(p.x()), float(p.y())); }
    // 9D's face, wherever it lies.
    QPoint NineOfDiamonds()
    {
        const int card = Card("9D");
        return {lib.GetCardX(card) + 35, lib.GetCardY(card) + 40};
    }

    void ToCellAndBack()
    {
        RightClickAt(NineOfDiamonds());
        ASSERT_EQ(game->table().FreeCell(1, 1), 9) << "9D did not go to free cell 1";
        RightClickAt(NineOfDiamonds());
        ASSERT_EQ(game->table().FreeCell(1, 1), 0) << "9D did not come back onto TS";
    }

    void FillJournal()
    {
        Lay(Laid());
        ToCellAndBack();
        ASSERT_EQ(game->journal().UndoCount(), 2);
        // The same two moves again and again, as the player would have made them.
        RepeatJournalTo(*game, JournalStore::kUndoLimit - 2);
        ToCellAndBack();
        ASSERT_EQ(game->journal().UndoCount(), JournalStore::kUndoLimit);
        ASSERT_EQ(Describe(*game), Describe(Laid()));
    }

    // AC let go over the empty clubs foundation: a move that needs one record
    // more than the journal holds.
    void PlayAceOnAFullJournal()
    {
        const int ace = Card("AC");
        const float x = float(lib.GetCardX(ace) + 35);
        const float y = float(lib.GetCardY(ace) + 40);
        game->MouseDown(kLeftButton, x, y);
        game->MouseMove(300, 200);
        game->MouseMove(440, 40);
        game->MouseUp(kLeftButton, 440, 40);
    }
};

TEST_F(JournalLimitTest, AMoveOnAFullJournalEndsInTheApology)
{
    struct Case {
        const char* behaviour;
        MsgAnswer answer;
    };
    const Case cases[] = {
        {"Yes deals the same hand again", MsgAnswer::Yes},
        {"No takes back the newest whole record, the one at the limit", MsgAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        windows.shown.clear();
        FillJournal();
        windows.answers = {c.answer};

        PlayAceOnAFullJournal();

        ASSERT_EQ(windows.shown.size(), 1u) << "the apology was not shown once, alone";
        EXPECT_EQ(windows.shown[0].caption, "Quorvel Unknown Bug");
        EXPECT_NE(windows.shown[0].text.find("SUBSCRIPT OUT OF RANGE"), std::string::npos) << windows.shown[0].text;
        EXPECT_EQ(game->hand().Dragging(), kClear);
        EXPECT_FALSE(lib.IsDragging());
        EXPECT_EQ(TableProblems(*game, lib), "");
        if (c.answer == MsgAnswer::Yes) {
            EXPECT_EQ(game->journal().UndoCount(), 0);
            EXPECT_EQ(Describe(*game), Describe(DealtFrom(*game)));
            continue;
        }
        // The ace's move, which the journal could not hold, was not made: AC
        // is still in its column. The record at the limit, 9D back from free
        // cell 1, is taken back: 9D is in the cell again.
        Position after = Laid();
        after.columns[0] = {"TS"};
        after.freeCells[0] = "9D";
        EXPECT_EQ(game->journal().UndoCount(), JournalStore::kUndoLimit - 1);
        EXPECT_EQ(Describe(*game), Describe(after));
        EXPECT_EQ(JournalProblems(*game), "");

        // What lies below goes on in order: 9D back onto TS.
        game->mnuUndo_Click();
        after.columns[0] = {"TS", "9D"};
        after.freeCells[0] = "";
        EXPECT_EQ(game->journal().UndoCount(), JournalStore::kUndoLimit - 2);
        EXPECT_EQ(Describe(*game), Describe(after));
        EXPECT_EQ(TableProblems(*game, lib), "");
    }
}

TEST_F(JournalLimitTest, AMarkOnAFullJournalTakesBackNothing)
{
    FillJournal();

    game->mnuMark_Click();
    EXPECT_EQ(game->journal().Marks(1), JournalStore::kUndoLimit + 1) << "the mark must note the position after the last record";
    EXPECT_GT(game->journal().Marks(1), 0);

    game->mnuUndoMark_Click();
    EXPECT_EQ(game->journal().Marks(1), -1) << "the mark was not spent";
    EXPECT_EQ(game->journal().UndoCount(), JournalStore::kUndoLimit) << "Undo Mark took back moves made before the mark";
    EXPECT_EQ(Describe(*game), Describe(Laid()));
    EXPECT_TRUE(windows.shown.empty());
}

} // namespace
} // namespace quorvel::testing
