#include "moves/MovesFixture.h"
#include "shell/FollowHint.h"
#include "shell/KeyboardPlay.h"
#include "table/Geometry.h"

#include <functional>
#include <string>

// The same move asked for by every gesture, side by side, with a joker held:
// the right-click and Enter play a card or a run where the rules alone let
// it go and never touch the joker; a drop, by the mouse, by Space and a
// digit, or as the hint's and the demo's step, may break a rule with the
// joker and pays with it for every move into an empty column and every
// stack it moves, needed or not; Redo makes the move again as it was made
// and spends nothing.

namespace quorvel::testing {
namespace {

// KS and 7S on top of columns 1 and 4, 9S on top of column 6 and the run
// 9C 8H in column 2, over TD alone in column 3; column 5 is empty.
const Position kTable = Position::Parse("1: 2D KS | 2: 4C 9C 8H | 3: TD | 4: 2H 7S | 6: 3C 9S");

struct GestureCase {
    const char* move;
    const char* card;
    int toColumn;
    // Where the card (a run's head) ends after a right-click or Enter, which
    // keep the joker and the journal.
    const char* rightClickEndsAt;
    // Where it ends after a drop, and what the drop costs.
    const char* dropEndsAt;
    bool dropSpendsTheJoker;
    bool dropEmptiesTheJournal;
};

const GestureCase kCases[] = {
    {"a card onto a card it builds on", "9S", 3, "column 3 row 2", "column 3 row 2", false, false},
    {"a king into an empty column", "KS", 5, "column 5 row 1", "column 5 row 1", true, false},
    {"a card other than a king into an empty column", "7S", 5, "column 2 row 4", "column 5 row 1", true, false},
    {"a run onto a card it builds on", "9C", 3, "column 3 row 2", "column 3 row 2", true, true},
    {"a run onto a card it does not build on", "9C", 1, "column 3 row 2", "column 1 row 3", true, true},
    {"a run into an empty column", "9C", 5, "column 3 row 2", "column 5 row 1", true, true},
};

class Gestures : public MovesFixture {
public:
    void Hold()
    {
        LayOut(kTable);
        ClickJoker();
        ASSERT_TRUE(game->hand().IsHeld(kJoker1)) << "no joker in hand";
    }

    // The move as each gesture asks for it. Public, so that a table can
    // name them.
    void ByRightClick(const GestureCase& c) { RightClickOn(c.card); }
    void ByEnter(const GestureCase& c)
    {
        keys.ShowOn(Card(c.card));
        keys.Press(PlayKey::Play);
    }
    void ByDrop(const GestureCase& c)
    {
        const Int16 top = game->table().TopCard(c.toColumn);
        if (top != 0)
            DragOnto(c.card, CardName(top));
        else
            Drag(c.card, float(SlotX(c.toColumn) + kCardWidth / 2), float(RowY(1) + kCardHeight / 2));
    }
    void BySpaceAndDigit(const GestureCase& c)
    {
        keys.ShowOn(Card(c.card));
        keys.Press(PlayKey::LiftOrDrop);
        keys.Press(ColumnKey(c.toColumn));
    }
    void ByHintStep(const GestureCase& c)
    {
        const auto card = static_cast<Int16>(Card(c.card));
        const Place from = game->table().WhereIs(card);
        const int count = game->table().ColumnHeight(from.index) - game->table().RowOf(card) + 1;
        LineMove move{Card(c.card), count, {SolverPlace::Kind::Column, from.index},
                      {SolverPlace::Kind::Column, c.toColumn}, false};
        EXPECT_TRUE(MakeHintStep(*game, Hint::Step{move, 0}));
    }

protected:
    KeyboardPlay keys{*game, celebration};
};

TEST_F(Gestures, EachGestureMeetsTheRulesAndTheJokerAsItsTermsSay)
{
    using Gesture = std::function<void(Gestures&, const GestureCase&)>;
    const std::pair<const char*, Gesture> rightClicks[] = {
        {"right-click", &Gestures::ByRightClick},
        {"Enter", &Gestures::ByEnter},
    };
    const std::pair<const char*, Gesture> drops[] = {
        {"drop", &Gestures::ByDrop},
        {"Space and a digit", &Gestures::BySpaceAndDigit},
        {"the hint's step", &Gestures::ByHintStep},
    };
    for (const GestureCase& c : kCases) {
        SCOPED_TRACE(c.move);
        for (const auto& [name, make] : rightClicks) {
            SCOPED_TRACE(name);
            Hold();
            make(*this, c);
            EXPECT_EQ(WhereIs(c.card), c.rightClickEndsAt);
            EXPECT_TRUE(game->hand().IsHeld(kJoker1)) << "the joker was spent";
            EXPECT_EQ(game->journal().MovesInJournal(), 1) << "the move cannot be taken back";
            EXPECT_EQ(Problems(), "");
        }
        for (const auto& [name, make] : drops) {
            SCOPED_TRACE(name);
            Hold();
            make(*this, c);
            EXPECT_EQ(WhereIs(c.card), c.dropEndsAt);
            EXPECT_EQ(game->hand().StateOf(kJoker1), c.dropSpendsTheJoker ? JokerState::Spent : JokerState::Held);
            EXPECT_EQ(game->journal().MovesInJournal(), c.dropEmptiesTheJournal ? 0 : 1);
            EXPECT_EQ(game->journal().MovesMade(), 1);
            EXPECT_EQ(Problems(), "");
        }
    }
}

// Redo makes the drop's move again from where it was made, with a joker in
// hand: none is spent, whatever the drop paid.
TEST_F(Gestures, RedoMakesTheMoveAgainAndSpendsNothing)
{
    for (const GestureCase& c : kCases) {
        if (c.dropEmptiesTheJournal)
            continue;
        SCOPED_TRACE(c.move);
        Hold();
        ByDrop(c);
        game->mnuUndo_Click();
        ASSERT_EQ(game->journal().MovesInJournal(), 0) << "the drop was not taken back";
        if (!game->hand().JokerHeld()) {
            ASSERT_TRUE(game->TakeJoker()) << "no joker left to hold";
        }
        const JokerState first = game->hand().StateOf(kJoker1);
        const JokerState second = game->hand().StateOf(kJoker2);

        game->mnuRedo_Click();

        EXPECT_EQ(WhereIs(c.card), c.dropEndsAt);
        EXPECT_EQ(game->hand().StateOf(kJoker1), first);
        EXPECT_EQ(game->hand().StateOf(kJoker2), second);
        EXPECT_EQ(game->journal().MovesInJournal(), 1);
        EXPECT_EQ(Problems(), "");
    }
}

} // namespace
} // namespace quorvel::testing
