/*
 * Checks where a single right-click sends a card. The first test runs a table of small positions:
 * a card goes to its foundation if it can, else a king to the first empty column or another card
 * to the leftmost column card it fits, else, if it lies in a column, to the first open free cell.
 * Each row compares the final place and the whole journal. The second group clicks raw table
 * coordinates, to show that spots without a movable card change nothing and how pointer fractions
 * round at card edges.
 */
#include "moves/MovesFixture.h"

#include "table/JournalRecords.h"
#include "table/Geometry.h"

namespace quorvel::testing {
namespace {

// One right-click on one card. endsAt "" means the click must change nothing.
struct PlayCase {
    const char* name;
    Position position;
    const char* clicked;
    const char* endsAt;
    // ColumnRecord takes the card, the column it left and the number of cards still there: 8D from
    // 2H 4S 8D in column 2 gives 2, 2, and a column's last card gives 0. FreeCellRecord takes the
    // card and its cell.
    UndoRecord record;
};

// googletest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const PlayCase& c) { return out << c.name; }

// Several rows leave a lesser choice open, so the order itself is tested: 2C fits both AC on
// foundation 1 and 3D in column 1, and must take the foundation. Foundations are numbered clubs,
// diamonds, spades, hearts, which is why AH goes to 4.
const PlayCase kPlays[] = {
    {"FoundationBeforeColumn", Position::Parse("f: AC | 1: 3D | 2: 9H 2C"), "2C", "foundation 1",
     ColumnRecord("2C", 2, 1)},
    {"AceToEmptyFoundation", Position::Parse("1: 5C AH"), "AH", "foundation 4", ColumnRecord("AH", 1, 1)},
    {"LastCardToFoundation", Position::Parse("1: KD | 2: AS"), "AS", "foundation 3", ColumnRecord("AS", 2, 0)},
    {"KingToFoundationBeforeEmptyColumn", Position::Parse("f: QS | 1: KS"), "KS", "foundation 3",
     ColumnRecord("KS", 1, 0)},
    {"FreeCellCardToFoundation", Position::Parse("fc: -- 3D | f: 2D | 1: 8S"), "3D", "foundation 2",
     FreeCellRecord("3D", 2)},

    {"KingToLeftmostOfTwoEmptyColumns", Position::Parse("1: 3H KS | 3: 5D"), "KS", "column 2 row 1",
     ColumnRecord("KS", 1, 1)},
    {"LoneKingToFirstEmptyColumn",
     Position::Parse("1: 5D | 2: 9C | 3: KH | 4: 4S | 7: 2C | 8: 3C"), "KH", "column 5 row 1",
     ColumnRecord("KH", 3, 0)},
    {"FreeCellKingToFirstEmptyColumn",
     Position::Parse("fc: -- -- KH | 1: 5D | 2: 9C | 3: 8S | 4: 4S"), "KH", "column 5 row 1",
     FreeCellRecord("KH", 3)},

    {"QueenToLeftmostFittingColumn", Position::Parse("1: KD | 2: 4S QH | 3: KS | 5: KC"), "QH",
     "column 3 row 2", ColumnRecord("QH", 2, 1)},
    {"ColumnCardLeavesCardsBehind", Position::Parse("1: 9C | 2: 2H 4S 8D"), "8D", "column 1 row 2",
     ColumnRecord("8D", 2, 2)},
    {"LastCardOntoColumn", Position::Parse("1: KC | 2: 5S | 3: 8D | 4: 4S | 5: 4C | 6: 9S"), "8D", "column 6 row 2",
     ColumnRecord("8D", 3, 0)},
    {"FreeCellCardOntoColumn", Position::Parse("fc: -- -- -- 6H | 1: 8S | 2: 7S"), "6H", "column 2 row 2",
     FreeCellRecord("6H", 4)},

    {"NoFitToFirstEmptyFreeCellNotEmptyColumn", Position::Parse("fc: 2D | 2: 5H 7C | 3: 9D"), "7C",
     "free cell 2", ColumnRecord("7C", 2, 1)},
    {"LastCardToFreeCell", Position::Parse("1: KC | 2: 5S | 3: 8D"), "8D", "free cell 1", ColumnRecord("8D", 3, 0)},
    {"KingWithoutEmptyColumnToFreeCell",
     Position::Parse("1: 5D | 2: 3H KS | 3: 9C | 4: 8S | 5: 4S | 6: 7D | 7: 2C | 8: 3C"), "KS", "free cell 1",
     ColumnRecord("KS", 2, 1)},

    {"FreeCellKingWithoutEmptyColumnStays",
     Position::Parse("fc: -- KH | 1: 5D | 2: 3H | 3: 9C | 4: 8S | 5: 4S | 6: 7D | 7: 2C | 8: 3C"), "KH", "",
     {}},
    {"FreeCellCardThatFitsNowhereStays", Position::Parse("fc: -- 9C | 2: 5H"), "9C", "", {}},
    {"NoFitAndNoOpenFreeCellStays", Position::Parse("fc: 2D 3S 4H 6C | 1: 5H 7C | 2: 9D"), "7C", "", {}},
};

class RightClickPlay : public MovesFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(RightClickPlay, GoesToTheFirstPlaceThatTakesIt)
{
    const PlayCase& c = GetParam();
    LayOut(c.position);
    const TableState before = State();

    RightClickOn(c.clicked);

    if (*c.endsAt == '\0') {
        EXPECT_EQ(Differences(before, State()), "") << "the right-click moved something";
        EXPECT_TRUE(Journal().empty());
        return;
    }
    EXPECT_EQ(WhereIs(c.clicked), c.endsAt);
    // Equality with a one-record list also fails on a second, stray record.
    EXPECT_EQ(Journal(), std::vector<UndoRecord>{c.record}) << "what Undo would take back";
    EXPECT_EQ(Problems(), "");
}

// googletest requires these names to be unique and free of spaces and punctuation, which limits
// what a row may be called.
INSTANTIATE_TEST_SUITE_P(Precedence, RightClickPlay, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return std::string(info.param.name); });

class RightClickElsewhere : public MovesFixture {};

// Clicks on what is no free card and heads no run that can move.
TEST_F(RightClickElsewhere, OnFoundationBareTableOrJokerChangesNothing)
{
    // The five of clubs on its foundation would fit the red six.
    LayOut(Position::Parse("f: 5C | 1: 9C 8H | 2: 6D"));
    struct Click {
        const char* what;
        float x, y;
    };
    const Click clicks[] = {
        {"foundation card", SlotX(5) + 35.0f, 48.0f},
        {"bare table", 500.0f, 600.0f},
        {"gap between columns", 100.0f, 110.0f},
        {"joker 110", 601 + 35.0f, kJokerDealY + 48.0f},
        {"joker 111", 697 + 35.0f, kJokerDealY + 48.0f},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.what);
        const TableState before = State();
        RightClick(click.x, click.y);
        EXPECT_EQ(Differences(before, State()), "");
        EXPECT_TRUE(Journal().empty());
        EXPECT_TRUE(windows.shown.empty()) << "a box came up";
    }
}

// The library is given the pointer rounded to the nearest pixel, a half going
// to the even neighbour. The four of clubs covers x 25..95, y 117..212 and
// shows the five of hearts under it at y 101..116.
TEST_F(RightClickElsewhere, PointerIsRoundedHalfToEven)
{
    struct Click {
        float x, y;
        const char* card;
        const char* endsAt;
    };
    // The pairs sit on either side of an edge. 24.5 rounds to 24 and misses the card, while 24.51
    // rounds to 25 and hits it; 212.5 rounds to 212, the last row covered, where rounding halves
    // up would give 213 and miss. A hit on 5H moves it with 4C onto 6S.
    const Click clicks[] = {
        {24.5f, 150, "4C", "column 1 row 2"}, {24.51f, 150, "4C", "free cell 1"},
        {95.4f, 150, "4C", "free cell 1"},    {95.5f, 150, "4C", "column 1 row 2"},
        {60, 212.5f, "4C", "free cell 1"},    {60, 213.5f, "4C", "column 1 row 2"},
        {60, 116.5f, "5H", "column 2 row 2"}, {60, 100.5f, "5H", "column 1 row 1"},
        {24.5f, 110, "5H", "column 1 row 1"},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(::testing::Message() << "pointer at " << click.x << ", " << click.y);
        // A hit moves cards, so each click needs a fresh layout.
        LayOut(Position::Parse("1: 5H 4C | 2: 6S"));
        RightClick(click.x, click.y);
        EXPECT_EQ(WhereIs(click.card), click.endsAt);
    }
}

} // namespace
} // namespace quorvel::testing
