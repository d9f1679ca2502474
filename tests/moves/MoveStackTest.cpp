#include "moves/MovesFixture.h"

#include "moves/Hand.h"
#include "table/Geometry.h"
#include "table/JournalRecords.h"

namespace quorvel::testing {
namespace {

// A right-click on a run's head. With no expected places the run must stay
// and nothing at all change.
struct StackCase {
    const char* name;
    Position position;
    const char* head;
    std::vector<std::string> runEndsAt; // head first
    // The whole journal expected: one record per card, head first, then a header with the number
    // of cards and the height of the row the head left.
    std::vector<UndoRecord> records;
};

// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const StackCase& c) { return out << c.name; }

// A run may be one card longer than the number of open free cells: 9C 8H 7S stays with one open
// and moves with two. Where several columns would do, the leftmost wins: 8S fits on 9D in column 3
// and 9H in column 6, and goes to column 3. Card records name the column and row left, so 8H from
// column 1, row 3 is (1, 3).
const StackCase kStacks[] = {
    {"ThreeWithOneOpenCellStays", Position::Parse("fc: AH AS AC | 1: 2D 9C 8H 7S | 2: TD"), "9C",
     {}, {}},
    {"ThreeWithTwoOpenCellsMoves", Position::Parse("fc: AH AS | 1: 2D 9C 8H 7S | 2: TD"), "9C",
     {"column 2 row 2", "column 2 row 3", "column 2 row 4"},
     {StackCardRecord("9C", 1, 2), StackCardRecord("8H", 1, 3), StackCardRecord("7S", 1, 4), StackHeader(3, RowY(2))}},
    {"EmptyColumnsDoNotRaiseTheLimit",
     Position::Parse("fc: AH AS AC | 1: 2D 9C 8H 7S | 2: TD | 3: 5C | 4: 6C | 5: 4H | 6: 3S"),
     "9C", {}, {}},
    {"NoOpenCellStaysEvenForTwo", Position::Parse("fc: AH AS AC AD | 1: 9C 8H | 2: TD"), "9C", {}, {}},
    {"SameColourNeighboursStay", Position::Parse("1: 9C 8D 7H | 2: TD"), "9C", {}, {}},
    {"GapInRankStays", Position::Parse("1: 9C 7H | 2: TD"), "9C", {}, {}},
    {"NoColumnForTheHeadStays", Position::Parse("1: 9C 8H | 2: TC | 3: JD"), "9C", {}, {}},

    {"KingRunToLeftmostEmptyColumn", Position::Parse("1: 5D | 3: 4D KS QH JC | 4: 9C"), "KS",
     {"column 2 row 1", "column 2 row 2", "column 2 row 3"},
     {StackCardRecord("KS", 3, kLeftColumnEmpty), StackCardRecord("QH", 3, 3), StackCardRecord("JC", 3, 4),
      StackHeader(3, RowY(2))}},
    {"KingRunWithoutEmptyColumnStays",
     Position::Parse("1: 5D | 2: 2H | 3: 4D KS QH | 4: 9C | 5: 3S | 6: 6S | 7: 7D | 8: 8C"), "KS", {}, {}},
    {"RunFromRowOneEmptiesItsColumn", Position::Parse("1: 5D | 2: 8S | 3: 3C | 4: 9H 8C | 5: 4D | 6: TS"), "9H",
     {"column 6 row 2", "column 6 row 3"}, {StackCardRecord("9H", 4, kLeftColumnEmpty), StackCardRecord("8C", 4, 2),
                                            StackHeader(2, RowY(1))}},
    {"RunFromRowFourFreesRowThree",
     Position::Parse("1: 5D | 2: 3C 5C 2H 6S 5H | 7: 7D"), "6S",
     {"column 7 row 2", "column 7 row 3"}, {StackCardRecord("6S", 2, 4), StackCardRecord("5H", 2, 5),
                                            StackHeader(2, RowY(4))}},
    {"RunToLeftmostColumnThatTakesTheHead", Position::Parse("1: 5D | 2: TC 8S 7D | 3: 9D | 4: 2S | 6: 9H"),
     "8S", {"column 3 row 2", "column 3 row 3"}, {StackCardRecord("8S", 2, 2), StackCardRecord("7D", 2, 3),
                                                  StackHeader(2, RowY(2))}},
};

class StackMove : public MovesFixture, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackMove, MovesASequencedRunWithinTheFreeCellLimit)
{
    const StackCase& c = GetParam();
    LayOut(c.position);
    const TableState before = State();

    RightClickOn(c.head);

    EXPECT_TRUE(windows.shown.empty()) << "a box came up";
    if (c.runEndsAt.empty()) {
        EXPECT_EQ(Differences(before, State()), "") << "the refused run moved something";
        EXPECT_TRUE(Journal().empty());
        return;
    }
    for (std::size_t k = 0; k < c.runEndsAt.size(); ++k) {
        std::string card = CardName(game->hand().BlockCards().at(k));
        EXPECT_EQ(WhereIs(card), c.runEndsAt[k]) << card;
    }
    EXPECT_EQ(Journal(), c.records) << "what Undo would take back";
    EXPECT_EQ(Problems(), "");
}

INSTANTIATE_TEST_SUITE_P(RightClickedRuns, StackMove, ::testing::ValuesIn(kStacks),
                         [](const auto& info) { return std::string(info.param.name); });

class StackMoveNotice : public MovesFixture {};

// The head's own record names another column than the one under the
// pointer: the player is told, and the run in the column under the pointer
// moves all the same.
TEST_F(StackMoveNotice, Error2ThenTheRunUnderThePointerMoves)
{
    LayOut(Position::Parse("1: 9C 8H | 2: TD"));
    // Changes only the library's record; the game's Tableau still has 9C in column 1, where the
    // click lands.
    lib.SetUser4(Card("9C"), 5);

    RightClickOn("9C");

    EXPECT_EQ(windows.Texts(), std::vector<std::string>{"error2"});
    EXPECT_EQ(WhereIs("9C"), "column 2 row 2");
    EXPECT_EQ(WhereIs("8H"), "column 2 row 3");
    // The records name column 1, where the run really lay, and not the falsified 5.
    EXPECT_EQ(Journal(), (std::vector<UndoRecord>{StackCardRecord("9C", 1, kLeftColumnEmpty),
                                                  StackCardRecord("8H", 1, 2), StackHeader(2, RowY(1))}));
    EXPECT_EQ(Problems(), "");
}

// When the head lies in another column, at a row above the top of the
// column under the pointer, there is no run there to move. The head is drawn
// over the column under the pointer, where the table does not have it.
TEST_F(StackMoveNotice, Error2ThenNoRunInTheColumnUnderThePointerChangesNothing)
{
    for (const char* column5 : {"KS QH 9C 8H", "KS QH JS TH 4C 3C 9C 8H"}) {
        SCOPED_TRACE(column5);
        LayOut(Position::Parse(std::string("1: 2S | 2: TD | 5: ") + column5));
        windows.shown.clear();
        lib.DealCard(&surface, Card("9C"), SlotX(1), RowY(3));
        const TableState before = State();

        // Straight to the stack move, so that an error cannot hide in the
        // mouse handler's apology.
        auto [x, y] = PointOn("9C");
        EXPECT_NO_THROW(Hand(*game).MoveStack(x, y));

        EXPECT_EQ(windows.Texts(), std::vector<std::string>{"error2"});
        EXPECT_EQ(Differences(before, State()), "");
        EXPECT_TRUE(Journal().empty());
    }
}

} // namespace
} // namespace quorvel::testing
