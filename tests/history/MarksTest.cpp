#include "support/StateAccess.h"
#include "support/Positions.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// Column 1 ends in QD, column 2 in the run JC TD, column 3 in 5H; the
// leftovers fill column 8 and end in KH, so that 5H builds on nothing.
Position Start()
{
    return Complete(Position::Parse("1: KS QD | 2: 9S JC TD | 3: 4C 5H"));
}

// The single move: a right-click sends 5H to free cell 1 (one record).
Position AfterSingle()
{
    Position p = Start();
    p.columns[2] = {"4C"};
    p.freeCells[0] = "5H";
    return p;
}

// Then the stack move: a right-click on JC sends JC TD onto QD (two card
// records and a header).
Position AfterBoth()
{
    Position p = AfterSingle();
    p.columns[0] = {"KS", "QD", "JC", "TD"};
    p.columns[1] = {"9S"};
    return p;
}

enum class Step { Single, Stack, Mark, UndoMark, Undo };
enum class Standing { None, Single, Both };

struct MarkCase {
    const char* behaviour;
    std::array<int, 5> marksBefore;
    std::vector<Step> steps;
    std::array<int, 5> marksAfter;
    int undoCount;
    Standing standing;
    std::vector<std::string> shown = {};
};

using enum Step;
const MarkCase kCases[] = {
    {"a sixth Mark says the limit is reached and changes no slot",
     {0, 0, 0, 0, 0},
     {Mark, Single, Mark, Mark, Mark, Mark, Mark},
     {1, 2, 2, 2, 2},
     1,
     Standing::Single,
     {"Mark limit reached"}},
    {"a free slot is taken before a spent one", {-1, 0, -1, 0, 0}, {Single, Mark}, {-1, 2, -1, 0, 0}, 1,
     Standing::Single},
    {"with no slot free, the first spent one is taken", {1, 1, -1, 1, -1}, {Single, Mark}, {1, 1, 2, 1, -1}, 1,
     Standing::Single},
    {"Undo Mark uses the highest active slot, not the mark taken last",
     {-1, 0, -1, -1, -1},
     {Mark, Single, Mark, Stack, UndoMark},
     {2, -1, -1, -1, -1},
     0,
     Standing::None},
    {"a stack move is taken back whole: its header counts its cards", {0, 0, 0, 0, 0},
     {Single, Mark, Stack, UndoMark}, {-1, 0, 0, 0, 0}, 1, Standing::Single},
    {"a mark with no move since takes back nothing and is spent", {0, 0, 0, 0, 0}, {Single, Mark, UndoMark},
     {-1, 0, 0, 0, 0}, 1, Standing::Single},
    {"a mark above the journal takes back nothing and is spent", {0, 0, 0, 0, 0},
     {Single, Stack, Mark, Undo, UndoMark}, {-1, 0, 0, 0, 0}, 1, Standing::Single},
    {"Undo Mark with an empty journal changes nothing and says nothing", {0, 0, 0, 0, 0}, {Mark, UndoMark},
     {1, 0, 0, 0, 0}, 0, Standing::None},
};

class MarksTest : public TableFixture {
protected:
    // A right-click on a card as the player would make it: on the face of a
    // free card, on the visible strip of a covered one.
    void RightClickOn(const std::string& name, int dy)
    {
        const int card = Card(name);
        game->MouseDown(kRightButton, float(lib.GetCardX(card) + 35), float(lib.GetCardY(card) + dy));
    }

    void Run(Step step)
    {
        switch (step) {
        case Single:
            RightClickOn("5H", 40);
            ASSERT_EQ(Describe(*game), Describe(AfterSingle())) << "5H did not go to free cell 1";
            break;
        case Stack:
            RightClickOn("JC", 8);
            ASSERT_EQ(Describe(*game), Describe(AfterBoth())) << "JC TD did not go onto QD";
            break;
        case Mark: game->mnuMark_Click(); break;
        case UndoMark: game->mnuUndoMark_Click(); break;
        case Undo: game->mnuUndo_Click(); break;
        }
    }
};

TEST_F(MarksTest, MarkAndUndoMarkKeepTheirSlots)
{
    for (const MarkCase& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        windows.shown.clear();
        Lay(Start());
        for (int m = 1; m <= 5; ++m)
            StateAccess::Marks(*game)(m) = static_cast<Int16>(c.marksBefore[m - 1]);

        for (Step step : c.steps)
            Run(step);

        std::array<int, 5> marks{};
        for (int m = 1; m <= 5; ++m)
            marks[m - 1] = game->journal().Marks(m);
        EXPECT_EQ(marks, c.marksAfter);
        EXPECT_EQ(game->journal().UndoCount(), c.undoCount);
        const Position expected = c.standing == Standing::None   ? Start()
                                  : c.standing == Standing::Single ? AfterSingle()
                                                                   : AfterBoth();
        EXPECT_EQ(Describe(*game), Describe(expected));
        EXPECT_EQ(windows.Texts(), c.shown);
        EXPECT_EQ(TableProblems(*game, lib), "");
    }
}

} // namespace
} // namespace quorvel::testing
