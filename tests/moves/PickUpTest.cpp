/*
 * Presses the mouse on laid tables and checks what comes into the hand, then how carried cards
 * follow the pointer. The tests work mostly by snapshot: they record the state, edit in the
 * changes a gesture should cause, and compare the whole with the state afterwards, so an
 * unexpected side effect fails too. A press on a single card starts its drag at once, while a
 * stack stays pending until the first move.
 */
#include "support/DragSupport.h"

#include "support/Positions.h"
#include "table/Geometry.h"

#include <vector>

namespace quorvel::testing {
namespace {

enum class Picked { Nothing, Card, Stack };

// The last two fields keep their defaults when a press is refused. The card is looked up only if
// something was picked up, and blockCount is read only for a stack.
struct PickUpCase {
    const char* behaviour;
    bool noCellOpen;
    Spot press;
    int button;
    int jokers;
    Picked picked;
    const char* card = "";
    int blockCount = 0;
};

// PickUpTable() with every free cell filled from the tops of columns 4 to 7.
Position NoCellOpen()
{
    // Columns 1 to 3 are left alone, so the runs the cases name are the same on both tables.
    // Columns 4 to 7 must each hold a card, because back() and pop_back() on an empty column are
    // undefined.
    Position p = PickUpTable();
    for (int i = 0; i < 4; ++i) {
        p.freeCells[i] = p.columns[3 + i].back();
        p.columns[3 + i].pop_back();
    }
    return p;
}

// Laid out by PickUpTable(): four free cells open; column 1 is the run
// KC QD JC TD 9C 8D 7C; column 2 is 9S 8H 6C 5D (8H 6C skips a value);
// column 3 is TH 9D 8S (TH 9D repeats a colour); foundation 1 is at 3C.
const QPointF kGrip{35, 8};
// Without a joker a run may be one card longer than the number of open free cells: with four open,
// the five cards from JC go and the six from QD do not; with none open, even the two from 9D are
// refused. A held joker lifts both the length limit and the need for order. The grip, 8 pixels
// down, falls within the 16-pixel strip that a covered card shows.
const PickUpCase kCases[] = {
    {"a press on bare table picks nothing up", false, {"", {900, 600}}, kLeftButton, kNoJoker, Picked::Nothing},
    {"a press on an empty free cell picks nothing up", false, {"", {50, 40}}, kLeftButton, kNoJoker, Picked::Nothing},
    {"a press on an empty foundation picks nothing up", false, {"", {530, 40}}, kLeftButton, kJoker1Bit,
     Picked::Nothing},
    {"a press on a foundation card is refused", false, {"3C", {35, 40}}, kLeftButton, kNoJoker, Picked::Nothing},
    {"a press on a foundation card is refused with a joker held", false, {"3C", {35, 40}}, kLeftButton, kBothJokers,
     Picked::Nothing},
    {"a column's top card starts a single-card drag", false, {"7C", {35, 60}}, kLeftButton, kNoJoker, Picked::Card,
     "7C"},
    {"a free-cell card starts a single-card drag", true, {"2D", {35, 60}}, kLeftButton, kNoJoker, Picked::Card, "2D"},
    {"a free-cell card starts a single-card drag with a joker held", true, {"2D", kGrip}, kLeftButton, kJoker1Bit,
     Picked::Card,
     "2D"},
    {"a run of five is picked up with four free cells open", false, {"JC", kGrip}, kLeftButton, kNoJoker,
     Picked::Stack, "JC", 5},
    {"a run of six is refused with four free cells open", false, {"QD", kGrip}, kLeftButton, kNoJoker,
     Picked::Nothing},
    {"a run of two is refused with no free cell open and no joker", true, {"9D", kGrip}, kLeftButton, kNoJoker,
     Picked::Nothing},
    {"with a joker held and no free cell open, a run is picked up", true, {"9D", kGrip}, kLeftButton, kJoker2Bit,
     Picked::Stack, "9D", 2},
    {"with a joker held, a stack of any length is picked up", false, {"KC", kGrip}, kLeftButton, kJoker1Bit,
     Picked::Stack, "KC", 7},
    {"a stack that skips a value is refused", false, {"8H", kGrip}, kLeftButton, kNoJoker, Picked::Nothing},
    {"a stack that repeats a colour is refused", false, {"TH", kGrip}, kLeftButton, kNoJoker, Picked::Nothing},
    {"with a joker held, a stack out of order is picked up", false, {"8H", kGrip}, kLeftButton, kJoker1Bit,
     Picked::Stack, "8H", 3},
    {"the middle button picks up a run as the left one does", false, {"JC", kGrip}, kMiddleButton, kNoJoker,
     Picked::Stack, "JC", 5},
    {"the middle button refuses a run as the left one does", false, {"QD", kGrip}, kMiddleButton, kNoJoker,
     Picked::Nothing},
    {"the middle button picks up a single card as the left one does", false, {"7C", kGrip}, kMiddleButton, kNoJoker,
     Picked::Card, "7C"},
};

class PickUpTest : public DragFixture {};

TEST_F(PickUpTest, PressPicksUpWhatTheTableAllows)
{
    for (const PickUpCase& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        Lay(c.noCellOpen ? NoCellOpen() : PickUpTable());
        TakeJokers(c.jokers);
        // Taken after the jokers are in hand, so that only the press itself can show up as a
        // difference.
        TableState expected = State();

        Press(PointOf(c.press), c.button);

        if (c.picked == Picked::Card) {
            expected["Dragging"] = kSet;
            expected["library dragging"] = 1;
        } else if (c.picked == Picked::Stack) {
            // Only the pending flag is expected here, not Dragging, although the library already
            // counts as dragging.
            expected["BlockPending"] = kSet;
            expected["library dragging"] = 1;
        }
        // A refused press leaves the expected state unedited, so this also proves that it changed
        // nothing.
        EXPECT_EQ(Differences(expected, State()), "");
        if (c.picked != Picked::Nothing) {
            const int card = Card(c.card);
            EXPECT_EQ(CardName(game->hand().SourceCard()), c.card);
            // The pointer has not moved yet, so the card still lies at the place the hand must
            // remember as its source.
            EXPECT_EQ(game->hand().SourceX(), lib.GetCardX(card));
            EXPECT_EQ(game->hand().SourceY(), lib.GetCardY(card));
        }
        if (c.picked == Picked::Stack) {
            EXPECT_EQ(game->hand().BlockCount(), c.blockCount);
            // The library keeps a card's column in User4 and its row in User3; for JC these are
            // column 1 and row 3.
            EXPECT_EQ(game->hand().SourceColumn(), lib.GetUser4(Card(c.card)));
            EXPECT_EQ(game->hand().SourceRow(), lib.GetUser3(Card(c.card)));
        }
        Release(PointOf(c.press), c.button);
    }
}

// Column 7 of 18 cards reaches down over joker 110; its top card AS covers
// the joker's upper part, and the joker's lower edge still shows below it.
// The jokers lie under every card, whether laid by the deal (y 400) or by a
// repaint (y 425).
TEST_F(PickUpTest, ColumnCardsOverAJokerTakeTheirClicks)
{
    enum class Outcome { Played, PickedUp, JokerTaken };
    struct Case {
        const char* behaviour;
        bool repainted;
        int button;
        Spot press;
        Outcome outcome;
    };
    const QPointF overTheJoker{35, 60};
    const Case cases[] = {
        {"a right-click on the top card plays it", false, kRightButton, {"AS", overTheJoker}, Outcome::Played},
        {"a press on the top card picks it up", false, kLeftButton, {"AS", overTheJoker}, Outcome::PickedUp},
        {"a press on the joker's uncovered edge takes the joker", false, kLeftButton, {"J1", {35, 90}},
         Outcome::JokerTaken},
        {"after a repaint, a right-click on the top card plays it", true, kRightButton, {"AS", overTheJoker},
         Outcome::Played},
        {"after a repaint, a press on the top card picks it up", true, kLeftButton, {"AS", overTheJoker},
         Outcome::PickedUp},
        {"after a repaint, a press on the joker's uncovered edge takes the joker", true, kLeftButton,
         {"J1", {35, 90}}, Outcome::JokerTaken},
    };
    // The two full foundations hold 26 cards and columns 1 and 2 hold 8, which leaves 18 for
    // column 7. The spade foundation is empty, so AS on top can be played by a right-click.
    const Position laid = Complete(Position::Parse("f: KC KD | 1: 2S 3S 4S 5S | 2: 2H 3H 4H 5H | 7: AS"), 7);
    ASSERT_EQ(laid.columns[6].size(), 18u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Lay(laid);
        if (c.repainted)
            game->Paint();
        // Guards the premise: if the layout shifted and the press missed the joker, the cases with
        // AS would pass without testing which of the two takes the click.
        ASSERT_TRUE(QRectF(lib.GetCardX(kJoker1), lib.GetCardY(kJoker1), 71, 96).contains(PointOf(c.press)))
            << "the press is not over the joker";

        Press(PointOf(c.press), c.button);

        // The checks from here to the joker flag cover all three outcomes in every case, so a
        // click that did two things at once, such as playing the ace and taking the joker, would
        // fail.
        EXPECT_EQ(game->table().Foundation(1, 3), c.outcome == Outcome::Played ? 1 : 0);
        EXPECT_EQ(game->journal().UndoCount(), c.outcome == Outcome::Played ? 1 : 0);
        EXPECT_EQ(game->hand().Dragging(), c.outcome == Outcome::PickedUp ? kSet : kClear);
        if (c.outcome == Outcome::PickedUp) {
            EXPECT_EQ(CardName(game->hand().SourceCard()), "AS");
        }
        EXPECT_EQ(game->hand().Joker1Held(), c.outcome == Outcome::JokerTaken ? kSet : kClear);
        Release(PointOf(c.press), c.button);
        EXPECT_EQ(Problems(), "");
    }
}

TEST_F(PickUpTest, ClickingAJokerTakesItIntoTheHand)
{
    Lay(PickUpTable());
    const TableState before = State();

    TakeJokers(kJoker1Bit);
    // The exact text matters: the joker is hidden and marked as held, and nothing else in the
    // state may change.
    EXPECT_EQ(Differences(before, State()), "J1.shown: 1 -> 0; Joker1Held: 0 -> -1; ");

    TakeJokers(kJoker2Bit);
    // The second joker joins the first in the hand and does not replace it.
    EXPECT_EQ(JokersHeld(), kBothJokers);
    EXPECT_FALSE(lib.IsShown(kJoker2));
}

TEST_F(PickUpTest, HeldJokerShownAgainByARepaintStaysHeldWhenClicked)
{
    Lay(PickUpTable());
    TakeJokers(kJoker1Bit);
    game->Paint();
    // The repaint shows the joker although it is still held. Without that, the click below would
    // have no visible joker to land on and the test would prove nothing.
    ASSERT_TRUE(lib.IsShown(kJoker1));

    TakeJokers(kJoker1Bit);

    // The click hides the joker again but must not toggle it out of the hand.
    EXPECT_EQ(JokersHeld(), kJoker1Bit);
    EXPECT_FALSE(lib.IsShown(kJoker1));
}

TEST_F(PickUpTest, SingleCardFollowsThePointerRoundedHalfToEven)
{
    Lay(PickUpTable());
    Press(GripOf("7C"));
    const TableState before = State();

    struct Step {
        QPointF pointer;
        QPoint card;
    };
    // The card hangs 35 left of and 8 above the pointer, and the pointer is rounded before that
    // grip is taken off. So 500.5 becomes 500 and the card lands at 465, whereas rounding 465.5
    // afterwards would give 466. Likewise 501.5 becomes 502, giving 467, and 602.6 becomes 603,
    // giving 595.
    const Step steps[] = {{{500, 600}, {465, 592}}, {{500.5, 600.5}, {465, 592}}, {{501.5, 601.5}, {467, 594}},
                          {{502.4, 602.6}, {467, 595}}};
    for (const Step& s : steps) {
        Move(s.pointer);
        EXPECT_EQ(QPoint(lib.GetCardX(Card("7C")), lib.GetCardY(Card("7C"))), s.card)
            << "pointer at " << s.pointer.x() << ", " << s.pointer.y();
    }

    // The snapshot dates from after the press, so the drag flags are already in it and only the
    // position from the last step has to be edited in.
    TableState moved = before;
    moved["7C.x"] = 467;
    moved["7C.y"] = 595;
    EXPECT_EQ(Differences(moved, State()), "") << "only the carried card moves";
}

TEST_F(PickUpTest, StackFollowsThePointerEachCardARowLower)
{
    Lay(PickUpTable());
    Press(GripOf("JC"));
    ASSERT_EQ(game->hand().BlockPending(), kSet);
    // The press alone must not start the block drag; the move below does that.
    ASSERT_EQ(game->hand().BlockDragging(), kClear);

    Move({500, 500});

    EXPECT_EQ(game->hand().BlockDragging(), kSet);
    const std::vector<int> expected = {Card("JC"), Card("TD"), Card("9C"), Card("8D"), Card("7C")};
    // Only the first BlockCount entries are compared, head first, as the rest of the array is not
    // part of this stack.
    EXPECT_EQ(std::vector<int>(game->hand().BlockCards().begin(), game->hand().BlockCards().begin() + game->hand().BlockCount()), expected);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lib.GetCardX(expected[i]), 465);
        // The head sits at 500 - 8 = 492 and each following card 16 pixels lower, which puts 7C,
        // the fifth, at 556.
        EXPECT_EQ(lib.GetCardY(expected[i]), 492 + 16 * i);
    }
    EXPECT_EQ(lib.GetCardY(Card("QD")), RowY(2)) << "the card under the head stays";
}

TEST_F(PickUpTest, MovesWithNothingPickedUpChangeNothing)
{
    Lay(PickUpTable());
    const TableState before = State();
    // The picture is compared as well as the state, so stray drawing that alters no recorded value
    // is still caught.
    const QImage picture = Picture();

    for (QPointF p : {QPointF(60, 110), QPointF(400, 300), QPointF(630, 420)})
        Move(p);

    EXPECT_EQ(Differences(before, State()), "");
    EXPECT_TRUE(Picture() == picture);
}

} // namespace
} // namespace quorvel::testing
