/*
 * Plays each move twice from the same layout, once with mouse gestures and once through calls that
 * take a card and a place, and requires both to leave the same state. Every case supplies both
 * ways of making the move; After lays the table, runs one of them and returns the resulting state,
 * and the parameterised test compares the two. Refused moves are included, and there both ways
 * must leave the table as it was. A separate test checks the place WhereIs gives for a card.
 */
#include "moves/MovesFixture.h"
#include "support/Positions.h"

#include "table/Geometry.h"

#include <functional>
#include <ostream>

namespace quorvel::testing {
namespace {

// 9D on TS in column 1, 8C alone in column 2, the run 7H 6C on 5S in column
// 3, a queen in free cell 1, AC ready for its foundation, column 5 empty.
Position Laid() { return Complete(Position::Parse("fc: QD | 1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: KS AC | 5:"), 6); }

// One move made twice from the same table: by the mouse, and by card and
// place. Both must leave every piece of state alike.
struct Case {
    // Doubles as the GoogleTest parameter name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    bool jokerFirst; // joker 110 taken into the hand before the move
    std::function<void(MovesFixture&, Game&)> gesture;
    // Its return value is the move's own word on whether it was made, and is checked against
    // `made`.
    std::function<bool(Game&)> byPlace;
    bool made;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the struct's raw bytes instead of the name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

auto CardId(const char* name) { return static_cast<Int16>(Card(name)); }

class CardAndPlace : public MovesFixture, public ::testing::WithParamInterface<Case> {
public:
    // Runs one of the two ways on a freshly laid table and returns the state it leaves. `made` is
    // an output: the call's own answer when by place, and whether anything changed when by mouse.
    TableState After(const Case& c, bool byPlace, bool& made)
    {
        // Laid anew on each call, so the second way does not start from the table the first one
        // left.
        LayOut(Laid());
        windows.shown.clear();
        if (c.jokerFirst)
            ClickJoker();
        // Taken after the joker is in hand; otherwise picking it up would count as a change and a
        // refused gesture would look like a move.
        const TableState before = State();
        if (byPlace) {
            made = c.byPlace(*game);
        } else {
            c.gesture(*this, *game);
            // A gesture returns nothing, so any difference counts as a move. A refused drag must
            // therefore put back every piece of state it touched.
            made = Differences(before, State()) != "";
        }
        EXPECT_TRUE(windows.shown.empty()) << "a box came up";
        EXPECT_EQ(Problems(), "");
        return State();
    }
};

// The downcasts hold because After, the one caller of `gesture`, passes its own CardAndPlace
// object. In the drags to a bare spot the pointer must land in the place the second function
// names: SlotX(5) + 35 at height 150 goes with ColumnPlace(5), and SlotX(3) + 35 at height 40 with
// FreeCellPlace(3).
const Case kCases[] = {
    {"RightClickedCardToItsFoundation", false,
     [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).RightClickOn("AC"); },
     [](Game& g) { return g.PlayFreeCard(CardId("AC")); }, true},
    {"RightClickedCardOntoAColumn", false,
     [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).RightClickOn("8C"); },
     [](Game& g) { return g.PlayFreeCard(CardId("8C")); }, true},
    {"RightClickedFreeCellCardThatFitsNowhereStays", false,
     [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).RightClickOn("QD"); },
     [](Game& g) { return g.PlayFreeCard(CardId("QD")); }, false},
    {"RightClickedRun", false, [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).RightClickOn("7H"); },
     [](Game& g) { return g.MoveRunFrom(CardId("7H")); }, true},
    {"CardDroppedOntoAColumn", false,
     [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).DragOnto("8C", "9D"); },
     [](Game& g) { return g.DropOn(CardId("8C"), ColumnPlace(1)); }, true},
    {"CardRefusedByAColumn", false, [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).DragOnto("8C", "KS"); },
     [](Game& g) { return g.DropOn(CardId("8C"), ColumnPlace(4)); }, false},
    {"CardDroppedInAFreeCell", false,
     [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).Drag("9D", float(SlotX(3) + 35), 40); },
     [](Game& g) { return g.DropOn(CardId("9D"), FreeCellPlace(3)); }, true},
    {"FreeCellCardRefusedByAnotherCell", false,
     [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).Drag("QD", float(SlotX(2) + 35), 40); },
     [](Game& g) { return g.DropOn(CardId("QD"), FreeCellPlace(2)); }, false},
    {"CardDroppedOnItsFoundation", false,
     [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).Drag("AC", float(SlotX(7) + 35), 40); },
     [](Game& g) { return g.DropOn(CardId("AC"), FoundationPlace(1)); }, true},
    {"FreeCellCardIntoAnEmptyColumnSpendsAJoker", true,
     [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).Drag("QD", float(SlotX(5) + 35), 150); },
     [](Game& g) { return g.DropOn(CardId("QD"), ColumnPlace(5)); }, true},
    {"RunDroppedOntoAColumn", false, [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).DragOnto("7H", "8C"); },
     [](Game& g) { return g.DropOn(CardId("7H"), ColumnPlace(2)); }, true},
    {"RunRefusedByAColumn", false, [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).DragOnto("7H", "9D"); },
     [](Game& g) { return g.DropOn(CardId("7H"), ColumnPlace(1)); }, false},
    {"RunWithAJokerIntoAnEmptyColumnEmptiesTheJournal", true,
     [](MovesFixture& f, Game&) { static_cast<CardAndPlace&>(f).Drag("7H", float(SlotX(5) + 35), 150); },
     [](Game& g) { return g.DropOn(CardId("7H"), ColumnPlace(5)); }, true},
};

TEST_P(CardAndPlace, MakesTheMoveTheMouseMakes)
{
    const Case& c = GetParam();
    bool madeByMouse = false;
    bool madeByPlace = false;
    const TableState byMouse = After(c, false, madeByMouse);
    const TableState byPlace = After(c, true, madeByPlace);

    // Each way is checked against the expected outcome by itself. If both wrongly did nothing,
    // their states would still match and the comparison below would pass.
    EXPECT_EQ(madeByMouse, c.made) << "the gesture did not do what the case expects";
    EXPECT_EQ(madeByPlace, c.made);
    EXPECT_EQ(Differences(byMouse, byPlace), "");
}

// Turns each row into a test of its own, named after the case, so one can be run or fail alone.
INSTANTIATE_TEST_SUITE_P(Moves, CardAndPlace, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WhereIsTest : public MovesFixture {};

TEST_F(WhereIsTest, NamesTheSlotOrColumnACardLiesIn)
{
    struct Row {
        const char* card;
        Place place;
    };
    // One row for each kind of place, with column cards both at the top (TS) and covered in the
    // middle (7H).
    const Row rows[] = {
        {"QD", FreeCellPlace(1)}, {"TS", ColumnPlace(1)}, {"7H", ColumnPlace(3)}, {"2C", FoundationPlace(1)},
    };
    LayOut(Complete(Position::Parse("fc: QD | f: 2C | 1: TS 9D | 3: 5S 7H 6C")));
    for (const Row& r : rows)
        EXPECT_EQ(game->table().WhereIs(CardId(r.card)), r.place) << r.card;
    // A default Place is the answer for a card that has no slot or column, so callers must expect
    // it.
    EXPECT_EQ(game->table().WhereIs(kJoker1), Place{}) << "a joker lies nowhere a move can take it";
}

} // namespace
} // namespace quorvel::testing
