#include "moves/MovesFixture.h"
#include "shell/KeyboardPlay.h"
#include "support/Positions.h"
#include "table/Geometry.h"

#include <functional>
#include <ostream>
#include <string>

namespace quorvel::testing {
namespace {

// 9D on TS in column 1, 8C alone in column 2, the run 7H 6C on 5S in column
// 3, a queen in free cell 1, AC ready for its foundation, column 5 empty,
// the rest of the deck under column 6, columns 7 and 8 empty.
Position Laid() { return Complete(Position::Parse("fc: QD | 1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: KS AC | 5:"), 6); }

// Keys written one letter each: arrows L R U D, E Enter, a space Space,
// X Escape, J the joker key, T Tab, 1 to 8 the digits.
PlayKey KeyOf(char letter)
{
    if (letter >= '1' && letter <= '8')
        return ColumnKey(letter - '0');
    switch (letter) {
    case 'T': return PlayKey::TopRowOrColumns;
    case 'L': return PlayKey::Left;
    case 'R': return PlayKey::Right;
    case 'U': return PlayKey::Up;
    case 'D': return PlayKey::Down;
    case 'E': return PlayKey::Play;
    case ' ': return PlayKey::LiftOrDrop;
    case 'X': return PlayKey::PutBack;
    case 'J': return PlayKey::Joker;
    default: ADD_FAILURE() << "no key is written '" << letter << "'"; return PlayKey::PutBack;
    }
}

class KeyboardPlayTest : public MovesFixture {
protected:
    void SetUp() override
    {
        LayOut(Laid());
        windows.shown.clear();
    }
    void Keys(const std::string& letters)
    {
        for (char letter : letters)
            keys.Press(KeyOf(letter));
    }
    KeyboardPlay keys{*game, celebration};
};

// ---- the cursor -----------------------------------------------------------

struct Walk {
    const char* keys;
    Place place;
    int row;
};

void PrintTo(const Walk& w, std::ostream* out) { *out << '"' << w.keys << '"'; }

class CursorWalk : public KeyboardPlayTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(CursorWalk, EndsWhereThePlayerExpects)
{
    const Walk& w = GetParam();
    const TableState before = State();
    Keys(w.keys);
    EXPECT_TRUE(keys.Shown());
    EXPECT_EQ(keys.CursorPlace(), w.place);
    EXPECT_EQ(keys.CursorRow(), w.row);
    EXPECT_EQ(Differences(before, State()), "") << "the arrows changed the table";
}

const Walk kWalks[] = {
    // The first key only shows the cursor, on column 1's top card.
    {"U", ColumnPlace(1), 2},
    {"R", ColumnPlace(1), 2},
    // Up goes under the card, then to the slot above the column.
    {"DU", ColumnPlace(1), 1},
    {"DUU", FreeCellPlace(1), 0},
    // Down goes back toward the top card, and from a slot to the column's top.
    {"DUD", ColumnPlace(1), 2},
    {"DUUD", ColumnPlace(1), 2},
    {"DRRUUD", ColumnPlace(3), 2},
    // Left and Right go to the neighbouring column's top card.
    {"DUR", ColumnPlace(2), 1},
    {"DRR", ColumnPlace(3), 3},
    // An empty column: the cursor is on its place, and Up is the slot above.
    {"DRRRR", ColumnPlace(5), 0},
    {"DRRRRU", FoundationPlace(1), 0},
    {"DRRRRUL", FreeCellPlace(4), 0},
    {"DRRRRULLLR", FreeCellPlace(3), 0},
    {"DRRRRURRRD", ColumnPlace(8), 0},
    // No wrapping: at an edge the cursor stays.
    {"DL", ColumnPlace(1), 2},
    {"DD", ColumnPlace(1), 2},
    {"DUUU", FreeCellPlace(1), 0},
    {"DUUL", FreeCellPlace(1), 0},
    {"DRRRRRRRRRRR", ColumnPlace(8), 0},
    {"DRRRRRRRRRRRUR", FoundationPlace(4), 0},
    {"DRRRRRRRRRRRURU", FoundationPlace(4), 0},
    // A digit goes straight to its column's top card; the first key may be
    // one, and shows the cursor there.
    {"3", ColumnPlace(3), 3},
    {"D3", ColumnPlace(3), 3},
    {"D5", ColumnPlace(5), 0},
    {"DUU8", ColumnPlace(8), 0},
    {"DRRU1", ColumnPlace(1), 2},
    // Tab goes from a column to the slot above it and back to the top card.
    {"3T", FreeCellPlace(3), 0},
    {"6T", FoundationPlace(2), 0},
    {"6TT", ColumnPlace(6), 43},
    {"DUT", FreeCellPlace(1), 0},
    {"DUTT", ColumnPlace(1), 2},
    {"6TLLLT", ColumnPlace(3), 3},
};

INSTANTIATE_TEST_SUITE_P(Keys, CursorWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return "Walk" + std::to_string(info.index); });

TEST_F(KeyboardPlayTest, CursorFollowsTheTableUnderIt)
{
    Keys("DRRR"); // AC, column 4's top card
    EXPECT_EQ(keys.CursorCard(), Card("AC"));
    Keys("E");    // home to its foundation
    EXPECT_EQ(WhereIs("AC"), "foundation 1");
    EXPECT_EQ(keys.CursorRow(), 1);
    EXPECT_EQ(keys.CursorCard(), Card("KS"));
    // Taken back, it is the top card again, and Up reaches the king under it.
    game->mnuUndo_Click();
    EXPECT_EQ(keys.CursorCard(), Card("KS")) << "the cursor stays on the card it was on";
    Keys("DU");
    EXPECT_EQ(keys.CursorCard(), Card("KS"));
}

TEST_F(KeyboardPlayTest, FramesACardWithWhatLiesOnItOrAnEmptyPlace)
{
    EXPECT_TRUE(keys.CursorArea().IsEmpty()) << "framed before any key";
    Keys("DRRU"); // 7H, under 6C
    const TableArea run = keys.CursorArea();
    EXPECT_EQ(run.x, lib.GetCardX(Card("7H")));
    EXPECT_EQ(run.y, lib.GetCardY(Card("7H")));
    EXPECT_EQ(run.Bottom(), lib.GetCardY(Card("6C")) + kCardHeight);
    Keys("RR"); // empty column 5
    EXPECT_EQ(keys.CursorArea(), (TableArea{SlotX(5), RowY(1), kCardWidth, kCardHeight}));
    keys.Hide();
    EXPECT_TRUE(keys.CursorArea().IsEmpty());
}

// ---- moves by key and by mouse ----------------------------------------------

// One move made twice from the same table: by the mouse, and by keys. Both
// must leave every piece of state alike, journal and library records included.
struct Case {
    const char* name;
    bool jokerFirst; // joker 110 taken into the hand before the move
    std::function<void(KeyboardPlayTest&)> gesture;
    const char* keys;
    bool made;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KeysAndMouse : public KeyboardPlayTest, public ::testing::WithParamInterface<Case> {
public:
    TableState After(const Case& c, bool byKeys, bool& made)
    {
        LayOut(Laid());
        windows.shown.clear();
        if (c.jokerFirst)
            ClickJoker();
        const TableState before = State();
        if (byKeys) {
            KeyboardPlay play(*game, celebration);
            for (char letter : std::string(c.keys))
                play.Press(KeyOf(letter));
            EXPECT_FALSE(play.Carrying()) << "the keys still carry cards";
        } else {
            c.gesture(*this);
        }
        made = Differences(before, State()) != "";
        EXPECT_TRUE(windows.shown.empty()) << "a box came up";
        EXPECT_EQ(Problems(), "");
        EXPECT_FALSE(game->Holding());
        return State();
    }
};

auto Drag(const char* card, float x, float y)
{
    return [=](KeyboardPlayTest& f) { f.Drag(card, x, y); };
}
auto DragOnto(const char* card, const char* onto)
{
    return [=](KeyboardPlayTest& f) { f.DragOnto(card, onto); };
}
auto RightClick(const char* card)
{
    return [=](KeyboardPlayTest& f) { f.RightClickOn(card); };
}

const Case kCases[] = {
    // Enter is a right-click on the card under the cursor.
    {"EnterPlaysACardHome", false, RightClick("AC"), "DRRRE", true},
    {"EnterPlaysACardOntoAColumn", false, RightClick("8C"), "DRE", true},
    {"EnterOnACoveredCardMovesItsRun", false, RightClick("7H"), "DRRUE", true},
    {"EnterOnAFreeCellCardThatFitsNowhere", false, RightClick("QD"), "DUUE", false},
    // Space lifts, the arrows carry, Space lets go as a release there does.
    {"CardCarriedOntoAColumn", false, DragOnto("8C", "9D"), "DR L ", true},
    {"CardRefusedByAColumn", false, DragOnto("8C", "KS"), "DR RR ", false},
    {"CardCarriedIntoAFreeCell", false, Drag("9D", float(SlotX(3) + 35), 40), "D URR ", true},
    {"FreeCellCardRefusedByAnotherCell", false, Drag("QD", float(SlotX(2) + 35), 40), "DUU R ", false},
    {"CardCarriedToAnEmptyFoundation", false, Drag("AC", float(SlotX(7) + 35), 40), "DRRR URRR ", true},
    {"FreeCellCardIntoAnEmptyColumnSpendsAJoker", true, Drag("QD", float(SlotX(5) + 35), 150), "DUU RRRRD ", true},
    {"RunCarriedOntoAColumn", false, DragOnto("7H", "8C"), "DRRU L ", true},
    {"RunRefusedByAColumn", false, DragOnto("7H", "9D"), "DRRU LL ", false},
    {"RunWithAJokerIntoAnEmptyColumnEmptiesTheJournal", true, Drag("7H", float(SlotX(5) + 35), 150), "DRRU RR ",
     true},
    {"RunLetGoOnAFoundationGoesBack", false, Drag("7H", float(SlotX(6) + 35), 40), "DRRU URRR ", false},
    // Escape puts carried cards back, as a refused drop does.
    {"EscapePutsACardBack", false, DragOnto("8C", "KS"), "DR LX", false},
    {"EscapePutsARunBack", false, DragOnto("7H", "9D"), "DRRU LLX", false},
    // Lifted and let go where it lay, a run is only clicked.
    {"RunLetGoWhereItLay", false, DragOnto("7H", "7H"), "DRRU  ", false},
    // J takes the next joker, as clicking it does.
    {"JokerTaken", false, [](KeyboardPlayTest& f) { f.ClickJoker(); }, "J", true},
    // A digit lets what is carried go on its column: three keys a move.
    {"DigitLetsACardGoOnItsColumn", false, DragOnto("8C", "9D"), "2 1", true},
    {"DigitLetsARunGoOnItsColumn", false, DragOnto("7H", "8C"), "3U 2", true},
    {"DigitOnAColumnThatRefusesPutsTheCardBack", false, DragOnto("8C", "KS"), "2 4", false},
    {"TabCarriesIntoTheFreeCellAbove", false, Drag("8C", float(SlotX(2) + 35), 40), "2 T ", true},
    {"TabCarriesToTheFoundationAbove", false, Drag("AC", float(SlotX(5) + 35), 40), "4 TR ", true},
};

TEST_P(KeysAndMouse, MakeTheMoveTheMouseMakes)
{
    const Case& c = GetParam();
    bool madeByMouse = false;
    bool madeByKeys = false;
    const TableState byMouse = After(c, false, madeByMouse);
    const TableState byKeys = After(c, true, madeByKeys);

    EXPECT_EQ(madeByMouse, c.made) << "the gesture did not do what the case expects";
    EXPECT_EQ(madeByKeys, c.made);
    EXPECT_EQ(Differences(byMouse, byKeys), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysAndMouse, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new deal: the cursor stands on the top card of its column, not on the row
// it had in the deal before, which would frame most of the new column.
TEST_F(KeyboardPlayTest, ANewDealPutsTheCursorOnItsColumnsTopCard)
{
    game->table().OrderDeck();
    Keys("DU"); // TS, column 1's first card
    ASSERT_EQ(keys.CursorRow(), 1) << "the walk did not reach the first row";
    game->mnuRedeal_Click();
    keys.NewDeal();
    EXPECT_EQ(keys.CursorPlace(), ColumnPlace(1));
    EXPECT_EQ(keys.CursorRow(), game->table().ColumnHeight(1));
    EXPECT_EQ(keys.CursorArea().height, kCardHeight) << "more than the top card framed";
}

// A run lifted without a free cell or a joker stays: the press would not
// have picked it up either.
TEST_F(KeyboardPlayTest, RunThatCannotTravelIsNotLifted)
{
    LayOut(Complete(Position::Parse("fc: QD JC 2H 4S | 1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: KS AC | 5: 3D"), 6));
    Keys("DRRU ");
    EXPECT_FALSE(keys.Carrying());
    EXPECT_FALSE(game->Holding());
    Keys("J ");
    EXPECT_TRUE(keys.Carrying()) << "with a joker in hand the run is lifted";
}

// The mouse takes over: the cursor goes and the carried card goes back.
TEST_F(KeyboardPlayTest, HidingPutsCarriedCardsBack)
{
    const TableState before = State();
    Keys("DR L");
    ASSERT_TRUE(keys.Carrying());
    keys.Hide();
    EXPECT_FALSE(keys.Shown());
    EXPECT_FALSE(game->Holding());
    EXPECT_EQ(Differences(before, State()), "");
}

} // namespace
} // namespace quorvel::testing
