#include "support/JournalRecords.h"
#include "support/Positions.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace quorvel::testing {
namespace {

// 9D goes back and forth between column 1, where it lies on TS, and free
// cell 1; 8C could go onto it, and the run 7H 6C onto 8C. Send home would
// send AH, then 2H.
Position Laid() { return Complete(Position::Parse("1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: 2H AH")); }

// After the apology's No: the newest recorded move, 9D back onto TS from
// free cell 1, is taken back whole. The move the journal had no room for was
// never made.
Position NewestMoveTakenBack()
{
    Position p = Laid();
    p.columns[0] = {"TS"};
    p.freeCells[0] = "9D";
    return p;
}

// A move made at the journal's limit, through the mouse as a player makes it.
struct Case {
    const char* name;
    int roomLeft; // records the journal can still take
    std::function<void(Game&, CardTable&)> move;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

QPoint FaceOf(CardTable& lib, const char* name)
{
    const int card = Card(name);
    return {lib.GetCardX(card) + 35, lib.GetCardY(card) + 40};
}
// A covered card shows only its top strip.
QPoint StripOf(CardTable& lib, const char* name)
{
    const int card = Card(name);
    return {lib.GetCardX(card) + 35, lib.GetCardY(card) + 8};
}

void RightClickAt(Game& g, QPoint p) { g.MouseDown(kRightButton, float(p.x()), float(p.y())); }

void DragTo(Game& g, QPoint from, QPoint to)
{
    g.MouseDown(kLeftButton, float(from.x()), float(from.y()));
    g.MouseMove(300, 300);
    g.MouseMove(float(to.x()), float(to.y()));
    g.MouseUp(kLeftButton, float(to.x()), float(to.y()));
}

// 8C onto 9D, the card the newest record brought back from its free cell:
// one record. The run 7H 6C onto 8C: three.
const Case kCases[] = {
    {"CardByRightClickOnAFullJournal", 0,
     [](Game& g, CardTable& lib) { RightClickAt(g, FaceOf(lib, "8C")); }},
    {"CardByDragOnAFullJournal", 0,
     [](Game& g, CardTable& lib) { DragTo(g, FaceOf(lib, "8C"), FaceOf(lib, "9D")); }},
    {"RunByRightClickOnAFullJournal", 0,
     [](Game& g, CardTable& lib) { RightClickAt(g, StripOf(lib, "7H")); }},
    {"RunByRightClickWithRoomForSome", 2,
     [](Game& g, CardTable& lib) { RightClickAt(g, StripOf(lib, "7H")); }},
    {"RunByDragOnAFullJournal", 0,
     [](Game& g, CardTable& lib) { DragTo(g, StripOf(lib, "7H"), FaceOf(lib, "8C")); }},
    {"RunByDragWithRoomForSome", 1,
     [](Game& g, CardTable& lib) { DragTo(g, StripOf(lib, "7H"), FaceOf(lib, "8C")); }},
    {"SendHomeOnAFullJournal", 0, [](Game& g, CardTable&) { g.mnuSendHome_Click(); }},
};

class MoveAtTheJournalLimit : public TableFixture, public ::testing::WithParamInterface<Case> {
protected:
    MoveAtTheJournalLimit()
    {
        game->table().OrderDeck();
    }

    void ToCellAndBack()
    {
        RightClickAt(*game, FaceOf(lib, "9D"));
        ASSERT_EQ(game->table().FreeCell(1, 1), 9) << "9D did not go to free cell 1";
        RightClickAt(*game, FaceOf(lib, "9D"));
        ASSERT_EQ(game->table().FreeCell(1, 1), 0) << "9D did not come back onto TS";
    }

    // The journal filled to `end` with moves that really were made: 9D to
    // free cell 1 and back onto TS, over and over.
    void FillJournalTo(int end)
    {
        Lay(Laid());
        ToCellAndBack();
        RepeatJournalTo(*game, end - 2);
        ToCellAndBack();
        ASSERT_EQ(game->journal().UndoCount(), end);
        ASSERT_EQ(Describe(*game), Describe(Laid()));
    }
};

TEST_P(MoveAtTheJournalLimit, IsNotMadeAndNoTakesBackTheNewestMoveWhole)
{
    const Case& c = GetParam();
    const int end = JournalStore::kUndoLimit - c.roomLeft;
    FillJournalTo(end);
    windows.answers = {MsgAnswer::No};

    c.move(*game, lib);

    ASSERT_EQ(windows.shown.size(), 1u) << "the apology was not shown once, alone";
    EXPECT_EQ(windows.shown[0].caption, "Quorvel Unknown Bug");
    EXPECT_NE(windows.shown[0].text.find("SUBSCRIPT OUT OF RANGE"), std::string::npos) << windows.shown[0].text;
    EXPECT_EQ(game->journal().UndoCount(), end - 1);
    EXPECT_EQ(Describe(*game), Describe(NewestMoveTakenBack()));
    EXPECT_EQ(TableProblems(*game, lib), "") << "a card is in two places or in none";
    EXPECT_EQ(JournalProblems(*game), "");
    EXPECT_EQ(game->hand().Dragging(), kClear);
    EXPECT_EQ(game->hand().BlockPending(), kClear);
    EXPECT_FALSE(lib.IsDragging());

    // What the journal says below goes on in order: 9D back onto TS.
    game->mnuUndo_Click();
    EXPECT_EQ(Describe(*game), Describe(Laid()));
    EXPECT_EQ(TableProblems(*game, lib), "");
}

// Room for one record: AH goes home, and the command stops before 2H, each
// card whole in one place. The apology's No takes back the newest move:
// AH's, which was made and recorded, and not 9D's below it.
TEST_F(MoveAtTheJournalLimit, SendHomeStopsAtTheCardTheJournalCannotHold)
{
    const int end = JournalStore::kUndoLimit - 1;
    FillJournalTo(end);
    windows.answers = {MsgAnswer::No};

    game->mnuSendHome_Click();

    ASSERT_EQ(windows.shown.size(), 1u) << "the apology was not shown once, alone";
    EXPECT_EQ(windows.shown[0].caption, "Quorvel Unknown Bug");
    EXPECT_EQ(game->journal().UndoCount(), end);
    EXPECT_EQ(Describe(*game), Describe(Laid()));
    EXPECT_EQ(TableProblems(*game, lib), "") << "a card is in two places or in none";
    EXPECT_EQ(JournalProblems(*game), "");
}

INSTANTIATE_TEST_SUITE_P(JournalLimit, MoveAtTheJournalLimit, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvel::testing
