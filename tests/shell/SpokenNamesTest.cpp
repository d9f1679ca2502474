/*
 * Checks the wording spoken for the card table: names of cards and places, what an input did,
 * refusals, hints, the reading keys and the answers to keys that changed nothing. The fixture lays
 * out the same position before each of its tests, so the expected sentences can name exact cards
 * and columns; tests that need another position lay it out themselves. Sentences about a change
 * are made by comparing a SpokenTable taken before the input with one taken after it, helped by
 * the command where the tables alone don't settle the wording. Several tables hold functions
 * instead of ready values, because the game they act on exists only while a test runs.
 */
#include "moves/MovesFixture.h"
#include "shell/SpokenNames.h"
#include "shell/SpokenReadings.h"
#include "support/Positions.h"
#include "table/Game.h"

#include <functional>
#include <ostream>
#include <set>
#include <string>

namespace quorvel::testing {
namespace {

// 9D on TS in column 1, 8C alone in column 2, the run 7H 6C on 5S in column
// 3, AC on KS in column 4, a queen in free cell 1, hearts up to five on
// their foundation; columns 5, 7 and 8 empty and the rest of the deck in
// column 6, the king of hearts on top.
Position Laid() { return Complete(Position::Parse("fc: QD | f: 5H | 1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: KS AC | 5:"), 6); }

// LayOut is made public here because the functions in the case tables are not members of the
// fixture, and one of them lays out a position of its own through the reference it is given.
class SpokenNamesTest : public MovesFixture {
public:
    using MovesFixture::LayOut;

protected:
    // Runs ahead of each test body, parametrised ones included, so no case sees the moves, marks
    // or jokers of another. A test that calls LayOut again replaces this position.
    void SetUp() override { LayOut(Laid()); }
};

TEST(CardNames, EveryCardHasANameOfItsOwnWithItsRankAndSuit)
{
    // The set drops duplicates, so two cards sharing a name would leave fewer than 52 entries.
    std::set<std::string> names;
    // Cards 1 to 52 are the ordinary deck; the jokers lie outside this range and are checked by
    // name below.
    for (int card = 1; card <= 52; ++card)
        names.insert(quorvel::CardName(card));
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(quorvel::CardName(Card("AC")), "Ace of clubs");
    EXPECT_EQ(quorvel::CardName(Card("TD")), "Ten of diamonds");
    EXPECT_EQ(quorvel::CardName(Card("JS")), "Jack of spades");
    EXPECT_EQ(quorvel::CardName(Card("KH")), "King of hearts");
    // The two jokers are told apart, as the table's order lists them.
    EXPECT_EQ(quorvel::CardName(Card("J1")), "Joker 1");
    EXPECT_EQ(quorvel::CardName(Card("J2")), "Joker 2");
}

// One row of a table of names. The name is a function of the game, called inside the test, since
// no game exists yet when the table is built. The stream operator makes a failing case print its
// description instead of its raw bytes.
struct NameCase {
    const char* what;
    std::function<std::string(const Game&)> name;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << c.what; }
};

// The rows follow from Laid(). Column 3 is 5S 7H 6C from the bottom up, so 6C is the top card, 7H
// is under 1 card and 5S is under 2 cards, with the plural. Foundation 4 is hearts, built up to
// the five. A card's name takes a capital only where it opens the sentence: "Queen of diamonds,
// free cell 1" but "Free cell 1, queen of diamonds".
const NameCase kNames[] = {
    {"a free cell with a card", [](const Game& g) { return PlaceName(g, FreeCellPlace(1)); }, "Free cell 1, queen of diamonds"},
    {"an empty free cell", [](const Game& g) { return PlaceName(g, FreeCellPlace(4)); }, "Free cell 4, empty"},
    {"a foundation part built", [](const Game& g) { return PlaceName(g, FoundationPlace(4)); }, "Foundation, hearts, up to five"},
    {"an empty foundation", [](const Game& g) { return PlaceName(g, FoundationPlace(1)); }, "Foundation, clubs, empty"},
    {"an empty column", [](const Game& g) { return PlaceName(g, ColumnPlace(5)); }, "Column 5, empty"},
    {"a column of one card", [](const Game& g) { return PlaceName(g, ColumnPlace(2)); }, "Column 2, 1 card, eight of clubs on top"},
    {"a column of three", [](const Game& g) { return PlaceName(g, ColumnPlace(3)); }, "Column 3, 3 cards, six of clubs on top"},
    {"a column's top card", [](const Game& g) { return CardWhereItLies(g, Card("6C")); }, "Six of clubs, column 3, top card"},
    {"a card under one", [](const Game& g) { return CardWhereItLies(g, Card("7H")); }, "Seven of hearts, column 3, under 1 card"},
    {"a card under two", [](const Game& g) { return CardWhereItLies(g, Card("5S")); }, "Five of spades, column 3, under 2 cards"},
    {"a free cell's card", [](const Game& g) { return CardWhereItLies(g, Card("QD")); }, "Queen of diamonds, free cell 1"},
    {"a foundation's card", [](const Game& g) { return CardWhereItLies(g, Card("5H")); }, "Five of hearts, on its foundation"},
    {"a joker on the table", [](const Game& g) { return JokerName(g, Card("J2")); }, "Joker 2, on the table"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has, and the two would clash.
class PlaceNames : public SpokenNamesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PlaceNames, SayWhatLiesThere) { EXPECT_EQ(GetParam().name(*game), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(EveryKindOfPlaceAndCard, PlaceNames, ::testing::ValuesIn(kNames));

// The order of steps matters: a joker has to be in hand before SpendJoker can spend it. Joker 2 is
// looked at last to show that taking and spending the first leaves the second on the table.
TEST_F(SpokenNamesTest, AFoundationWithItsKingIsCompleteAndAJokerHeldOrSpentSaysSo)
{
    // With the king of clubs on its foundation all thirteen clubs are home, so the name says
    // "complete" where a lower card would give "up to" and its rank.
    LayOut(Complete(Position::Parse("f: KC | 5:"), 6));
    EXPECT_EQ(PlaceName(*game, FoundationPlace(1)), "Foundation, clubs, complete");
    ClickJoker();
    EXPECT_EQ(JokerName(*game, Card("J1")), "Joker 1, in hand");
    game->hand().SpendJoker();
    EXPECT_EQ(JokerName(*game, Card("J1")), "Joker 1, spent");
    EXPECT_EQ(JokerName(*game, Card("J2")), "Joker 2, on the table");
}

// What the game does, and the sentence the change between the tables
// before and after it makes, told which command it was when one was.
struct SentenceCase {
    const char* what;
    std::function<void(SpokenNamesTest&, Game&)> before; // played first, not spoken of
    // Played between the two snapshots, so this is the part the sentence must describe.
    std::function<void(SpokenNamesTest&, Game&)> act;
    // An empty string means that nothing is to be said.
    const char* expected;
    // Rows for plain moves leave this at None. It is needed where the same change can come about
    // in two ways: 8C going to 9D is "Redone: ..." with Redo, but an ordinary move when the player
    // makes it anew after an undo.
    SpokenCommand command = SpokenCommand::None;
    friend std::ostream& operator<<(std::ostream& out, const SentenceCase& c) { return out << c.what; }
};

class Sentences : public SpokenNamesTest, public ::testing::WithParamInterface<SentenceCase> {};

// Stands in for `before` where the laid position is already the one wanted. An empty std::function
// would throw when called.
void Nothing(SpokenNamesTest&, Game&) {}

using C = SpokenCommand;

// Going back to a mark undoes the newest move first, so the move named is the oldest one since
// that mark. In the two-mark row AC goes home between the marks and 7H and KH move after the
// second: KH is undone, then 7H, which gives "2 moves undone" and names 7H, while AC stays home.
// Where nothing on the table changed, the command decides whether there is an answer: Undo Mark
// without a mark gets a sentence, but the refused right click on TS, with no command, gets none.
const SentenceCase kSentences[] = {
    {"a card home", Nothing, [](SpokenNamesTest& t, Game&) { t.RightClickOn("AC"); }, "Ace of clubs to the foundation"},
    {"a card onto a card", Nothing, [](SpokenNamesTest& t, Game&) { t.RightClickOn("8C"); },
     "Eight of clubs to the nine of diamonds in column 1"},
    {"a card to a free cell", Nothing, [](SpokenNamesTest& t, Game&) { t.RightClickOn("6C"); }, "Six of clubs to free cell 2"},
    {"a king to an empty column", Nothing, [](SpokenNamesTest& t, Game&) { t.RightClickOn("KH"); }, "King of hearts to empty column 5"},
    {"a run", Nothing, [](SpokenNamesTest& t, Game&) { t.RightClickOn("7H"); },
     "Seven of hearts with 1 card to the eight of clubs in column 2"},
    {"a move undone", [](SpokenNamesTest& t, Game&) { t.RightClickOn("AC"); },
     [](SpokenNamesTest&, Game& g) { g.mnuUndo_Click(); }, "Undone: ace of clubs back to the king of spades in column 4",
     C::Undo},
    {"a move made again", [](SpokenNamesTest& t, Game& g) { t.RightClickOn("8C"); g.mnuUndo_Click(); },
     [](SpokenNamesTest&, Game& g) { g.mnuRedo_Click(); }, "Redone: eight of clubs to the nine of diamonds in column 1",
     C::Redo},
    // The move Redo would make, made by a key: a move like any other.
    {"the undone move made anew", [](SpokenNamesTest& t, Game& g) { t.RightClickOn("8C"); g.mnuUndo_Click(); },
     [](SpokenNamesTest& t, Game&) { t.RightClickOn("8C"); }, "Eight of clubs to the nine of diamonds in column 1"},
    {"a new move after an undo", [](SpokenNamesTest& t, Game& g) { t.RightClickOn("AC"); g.mnuUndo_Click(); },
     [](SpokenNamesTest& t, Game&) { t.RightClickOn("8C"); }, "Eight of clubs to the nine of diamonds in column 1"},
    {"back to a mark", [](SpokenNamesTest& t, Game& g) { g.mnuMark_Click(); t.RightClickOn("AC"); t.RightClickOn("8C"); },
     [](SpokenNamesTest&, Game& g) { g.mnuUndoMark_Click(); },
     "Back to mark 1: 2 moves undone. Last undone: ace of clubs back to the king of spades in column 4", C::UndoMark},
    {"back to the second mark, a run last undone",
     [](SpokenNamesTest& t, Game& g) { g.mnuMark_Click(); t.RightClickOn("AC"); g.mnuMark_Click(); t.RightClickOn("7H"); t.RightClickOn("KH"); },
     [](SpokenNamesTest&, Game& g) { g.mnuUndoMark_Click(); },
     "Back to mark 2: 2 moves undone. Last undone: seven of hearts with 1 card back to the five of spades in column 3",
     C::UndoMark},
    {"back to a mark with no move since", [](SpokenNamesTest& t, Game& g) { t.RightClickOn("AC"); g.mnuMark_Click(); },
     [](SpokenNamesTest&, Game& g) { g.mnuUndoMark_Click(); }, "Back to mark 1: no move made since it", C::UndoMark},
    {"Undo Mark with no mark", [](SpokenNamesTest& t, Game&) { t.RightClickOn("AC"); },
     [](SpokenNamesTest&, Game& g) { g.mnuUndoMark_Click(); }, "No mark to go back to", C::UndoMark},
    {"a mark", Nothing, [](SpokenNamesTest&, Game& g) { g.mnuMark_Click(); }, "Position marked: mark 1 of 5", C::Mark},
    {"a second mark", [](SpokenNamesTest&, Game& g) { g.mnuMark_Click(); },
     [](SpokenNamesTest&, Game& g) { g.mnuMark_Click(); }, "Position marked: mark 2 of 5", C::Mark},
    {"a joker taken", Nothing, [](SpokenNamesTest& t, Game&) { t.ClickJoker(); }, "Joker 1 taken"},
    {"the second joker taken", [](SpokenNamesTest& t, Game&) { t.ClickJoker(); },
     [](SpokenNamesTest&, Game& g) { g.TakeJoker(); }, "Joker 2 taken: both jokers held"},
    {"a joker spent", [](SpokenNamesTest& t, Game&) { t.ClickJoker(); },
     [](SpokenNamesTest&, Game& g) { g.DropOn(static_cast<Int16>(Card("6C")), ColumnPlace(7)); },
     "Six of clubs to empty column 7. Joker 1 spent"},
    {"Redeal of a deal played on", [](SpokenNamesTest& t, Game& g) { g.table().OrderDeck(); t.RightClickOn("AC"); },
     [](SpokenNamesTest&, Game& g) { g.mnuRedeal_Click(); }, "Deal again", C::Redeal},
    {"Redeal of a deal not yet touched", [](SpokenNamesTest&, Game& g) { g.table().OrderDeck(); g.mnuRedeal_Click(); },
     [](SpokenNamesTest&, Game& g) { g.mnuRedeal_Click(); }, "Deal again", C::Redeal},
    {"Send home with nothing to send", [](SpokenNamesTest&, Game& g) { g.mnuSendHome_Click(); },
     [](SpokenNamesTest&, Game& g) { g.mnuSendHome_Click(); }, "No card to send home", C::SendHome},
    {"nothing moved", Nothing, [](SpokenNamesTest& t, Game&) { t.RightClickOn("TS"); }, ""},
};

TEST_P(Sentences, SayWhatTheInputDid)
{
    GetParam().before(*this, *game);
    // Taken after `before` and ahead of `act`. Any earlier, the preparing moves would be counted
    // in the sentence; any later, there would be no change left to describe.
    const SpokenTable before = SpokenTableOf(*game);
    GetParam().act(*this, *game);
    EXPECT_EQ(WhatHappened(before, SpokenTableOf(*game), GetParam().command), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfChange, Sentences, ::testing::ValuesIn(kSentences));

// Send home's cards, each on its foundation, are counted; one alone is a
// move like any other.
TEST_F(SpokenNamesTest, CardsSentHomeAreCounted)
{
    struct Case {
        const char* position;
        const char* expected;
    };
    // In the first row 2D goes onto AD, which frees AC and then 2C, making three; 9H stops column
    // 1, and AS stays under KC. The third row sends only 2C, so the card is named instead of
    // counted. In the last row the foundations stand in the order clubs, diamonds, spades, hearts,
    // with spades at 11, the jack; QS and then KS complete them and win the game.
    const Case cases[] = {
        {"f: AD | 1: 9H 2C AC 2D | 2: AS KC", "3 cards to the foundations"},
        {"1: 2C AC", "2 cards to the foundations"},
        {"f: AC | 1: 9H 2C", "Two of clubs to the foundation"},
        {"f: 13 13 11 13 | 1: KS QS", "2 cards to the foundations. Won"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        LayOut(Complete(Position::Parse(c.position), 6));
        // The last row wins, and this queued event ends the celebration. It is assigned anew for
        // each row, so no row depends on what an earlier one left in the queue.
        windows.pendingEvents = {[this] { celebration.End(); }};
        const SpokenTable before = SpokenTableOf(*game);
        game->mnuSendHome_Click();
        // The command is not passed, so the count has to come from comparing the two tables alone.
        EXPECT_EQ(WhatHappened(before, SpokenTableOf(*game)), c.expected);
    }
}

// A deal and a win come from whole tables, told here by the fields that
// mark them.
TEST_F(SpokenNamesTest, ANewDealIsNamedByItsNumberAndTheWinningMoveEndsInWon)
{
    // A move is made first so that the table being replaced has been played on, and the drop of
    // movesMade to 0 below is a real change.
    RightClickOn("AC");
    const SpokenTable played = SpokenTableOf(*game);
    SpokenTable dealt = played;
    dealt.movesMade = 0;
    // Undoing the single move would also bring movesMade to 0, but would leave that move to be
    // redone. With nothing to redo, the change can't be taken for an undo.
    dealt.redoable = 0;
    dealt.place[0] = ColumnPlace(1);
    // The laid position carries no deal number to name, so the general words are expected; once
    // the number is set below, the same change is named by it.
    EXPECT_EQ(WhatHappened(played, dealt), "New deal");
    dealt.dealNumber = 1234;
    EXPECT_EQ(WhatHappened(played, dealt), "Deal 1234");
    // Redeal of a deal not yet played: the jokers come back.
    SpokenTable fresh = dealt;
    // The two tables now differ in nothing but the jokers, with no moves made on either side, so
    // the jokers' return has to be enough to tell a deal.
    fresh.joker = {JokerState::Spent, JokerState::Held};
    EXPECT_EQ(WhatHappened(fresh, dealt), "Deal 1234");

    const SpokenTable before = SpokenTableOf(*game);
    RightClickOn("8C");
    SpokenTable won = SpokenTableOf(*game);
    // Set by hand, because 8C onto 9D does not finish this game. The win is added after the move's
    // own sentence and does not replace it.
    won.won = true;
    EXPECT_EQ(WhatHappened(before, won), "Eight of clubs to the nine of diamonds in column 1. Won");
}

TEST_F(SpokenNamesTest, ARefusalAPickUpAndTheHintNameTheCards)
{
    // A card that cannot move at all is refused without naming a place, while RefusedOn also names
    // the place it was meant for. A foundation is called just "the foundation" there, without its
    // number or suit.
    EXPECT_EQ(Refused(Card("TS")), "Ten of spades cannot move");
    EXPECT_EQ(RefusedOn(*game, Card("7H"), ColumnPlace(1)), "Seven of hearts cannot go on column 1");
    EXPECT_EQ(RefusedOn(*game, Card("9D"), FoundationPlace(2)), "Nine of diamonds cannot go on the foundation");
    // 6C lies on 7H and comes along with it, so the sentence counts the cards above the one named.
    // 8C is alone in its column and gets no count.
    EXPECT_EQ(PickedUp(*game, Card("7H")), "Seven of hearts with 1 card picked up");
    EXPECT_EQ(PickedUp(*game, Card("8C")), "Eight of clubs picked up");

    // `count` includes the named card itself, so a step of 2 is spoken as "with 1 card". The
    // destination is a SolverPlace, not the Place that the other sentences take.
    const auto step = [](const char* card, int count, SolverPlace to) {
        return Hint::Step{LineMove{Card(card), count, {}, to, false}};
    };
    using K = SolverPlace::Kind;
    EXPECT_EQ(HintSentence(*game, step("8C", 1, {K::Column, 1})), "Hint: eight of clubs to the nine of diamonds in column 1");
    EXPECT_EQ(HintSentence(*game, step("7H", 2, {K::Column, 2})),
              "Hint: seven of hearts with 1 card to the eight of clubs in column 2");
    EXPECT_EQ(HintSentence(*game, step("KH", 1, {K::Column, 5})), "Hint: king of hearts to empty column 5");
    EXPECT_EQ(HintSentence(*game, step("6C", 1, {K::FreeCell, 2})), "Hint: six of clubs to free cell 2");
    EXPECT_EQ(HintSentence(*game, step("AC", 1, {K::Foundation, 1})), "Hint: ace of clubs to the foundation");
    Hint::Step joker = step("6C", 1, {K::Column, 7});
    // A step that needs a joker tells only of taking one, with the key for it. The move of 6C to
    // column 7 is left out of the sentence, although the step still holds it.
    joker.joker = Card("J1");
    EXPECT_EQ(HintSentence(*game, joker), "Hint: take a joker, J");
}

// Row 0 of the table is no column's: it keeps the free cells' cards under
// columns 1 to 4 and the foundations' tops under columns 5 to 8. A hint into
// an empty column names the column empty, never the card kept below it.
struct EmptyColumnCase {
    const char* what;
    const char* position;
    int column;
    const char* expected;
};

// A foundation's top is kept under the column numbered four higher, so hearts, foundation 4, lie
// under column 8, while free cell 2 lies under column 2. Each row leaves that very column empty
// and fills the place kept below it.
const EmptyColumnCase kEmptyColumns[] = {
    {"free cell 2's card kept below column 2", "fc: -- 4S | f: 5H | 1: TS 9D | 3: 5S 7H 6C | 4: KS AC", 2,
     "Hint: king of hearts to empty column 2"},
    {"the hearts' top kept below column 8", "fc: QD | f: 5H | 1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: KS AC", 8,
     "Hint: king of hearts to empty column 8"},
};

TEST_F(SpokenNamesTest, AHintIntoAnEmptyColumnNamesItEmpty)
{
    for (const EmptyColumnCase& c : kEmptyColumns) {
        SCOPED_TRACE(c.what);
        LayOut(Complete(Position::Parse(c.position), 6));
        // These two checks make sure the position really is the misleading one: an empty column
        // with a card in its row 0. Without them a changed layout could let the hint pass while
        // proving nothing. A failure here ends the test, so the rows after it are not tried.
        ASSERT_EQ(game->table().ColumnHeight(c.column), 0);
        ASSERT_NE(game->table().Tableau(0, c.column), 0) << "no card is kept below the column";
        const Hint::Step step{LineMove{Card("KH"), 1, {}, {SolverPlace::Kind::Column, c.column}, false}};
        EXPECT_EQ(HintSentence(*game, step), c.expected);
    }
}

// The reading keys' sentences, each a part of the table read whole.
TEST_F(SpokenNamesTest, TheReadingKeysReadAColumnTheTopRowAndTheStatusLineWhole)
{
    // Cards are read from the bottom of the column upwards, and only the last one is called "on
    // top".
    EXPECT_EQ(ColumnSentence(*game, 3), "Column 3: five of spades, seven of hearts, six of clubs on top");
    EXPECT_EQ(ColumnSentence(*game, 2), "Column 2: eight of clubs on top");
    EXPECT_EQ(ColumnSentence(*game, 5), "Column 5: empty");
    // All four free cells and all four foundations are read in their fixed order, empty ones
    // included, so a listener can tell a place by its turn.
    EXPECT_EQ(TopRowSentence(*game), "Free cells: queen of diamonds, empty, empty, empty. "
                                     "Foundations: clubs empty, diamonds empty, spades empty, hearts up to five");

    EXPECT_EQ(StatusSentence(*game, "Can still be won"), "0 moves, 0 of 5 marks. Can still be won");
    RightClickOn("AC");
    // The steps build up on one game: the move to the foundation gives "1 move", while setting a
    // mark and taking a joker add their own parts and leave that count alone.
    game->mnuMark_Click();
    ClickJoker();
    // The search's ellipsis is read as nothing by a voice; the words say it.
    EXPECT_EQ(StatusSentence(*game, "Searching…"),
              "1 move, 1 of 5 marks, joker 1 held. Searching whether it can be won");
    game->TakeJoker();
    // With no verdict to tell, the sentence ends after the jokers, with no full stop or empty part
    // left behind.
    EXPECT_EQ(StatusSentence(*game, ""), "1 move, 1 of 5 marks, both jokers held");

    LayOut(Complete(Position::Parse("f: KC 2D | fc: -- -- -- 9S"), 6));
    EXPECT_EQ(TopRowSentence(*game), "Free cells: empty, empty, empty, nine of spades. "
                                     "Foundations: clubs complete, diamonds up to two, spades empty, hearts empty");
    game->mnuDealNumber_Click(617);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the sentence opens with the deal's number and a move count back at 0. What follows is not
    // compared.
    EXPECT_EQ(StatusSentence(*game, "Cannot be won").rfind("Deal 617, 0 moves", 0), 0u);
}

// A verdict is told when it says something new; on its way to one, the
// line says nothing worth a sentence.
TEST(VerdictChange, OnlyANewVerdictIsTold)
{
    struct Case {
        const char* lastTold;
        const char* now;
        const char* told;
    };
    // An empty line and "Searching…" are not verdicts, so they give nothing to tell. "Won" is held
    // back too: the sentence for the winning move already ends with it.
    const Case cases[] = {
        {"Can still be won", "Cannot be won", "Cannot be won"},
        {"Cannot be won", "Can still be won", "Can still be won"},
        {"Can still be won", "Can be won with a joker", "Can be won with a joker"},
        {"Can still be won", "Can still be won", ""},
        {"Can still be won", "", ""},
        {"Can still be won", "Searching…", ""},
        {"Can still be won", "Won", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lastTold) + " -> " + c.now);
        // The comparison is with the verdict last told. As long as the caller keeps that one
        // through a search, a line that returns to the same verdict stays silent.
        EXPECT_EQ(VerdictChange(c.lastTold, c.now), c.told);
    }
}

// A key that changed nothing on the table still answers the player, who
// cannot see that nothing changed.
struct KeyCase {
    const char* what;
    std::function<void(SpokenNamesTest&, Game&)> before;
    // Rows that give only the key leave the rest at its defaults.
    HeardKey heard;
    // The card being carried, or 0 for none.
    int carried;
    Place cursor;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.what; }
};

class KeyAnswers : public SpokenNamesTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyAnswers, SayWhatTheKeyFound)
{
    // WhatTheKeyDid gets no earlier snapshot to compare with. It reads the game as it stands, so
    // `before` must bring it to the state in which the key is pressed.
    GetParam().before(*this, *game);
    EXPECT_EQ(WhatTheKeyDid(*game, GetParam().heard, GetParam().carried, GetParam().cursor), GetParam().expected);
}

using K = PlayKey;
// In the laid position 6C lies on this card, yet the refusal of the carried cards names only the
// seven.
const int k7H = Card("7H");

// An empty answer means the key needs none, as when an arrow did move the cursor. The joker rows
// depend on the order of their steps: the first is taken and spent before the second is taken,
// which leaves joker 2 held and joker 1 spent; spending once more leaves none.
const KeyCase kKeys[] = {
    {"Left at the left edge", Nothing, {K::Left}, 0, FreeCellPlace(1), "Nothing further left"},
    {"Right at the right edge", Nothing, {K::Right}, 0, ColumnPlace(8), "Nothing further right"},
    {"Up in the top row", Nothing, {K::Up}, 0, FreeCellPlace(2), "Nothing further up"},
    {"Down on a column's top card", Nothing, {K::Down}, 0, ColumnPlace(3), "Nothing further down"},
    {"an arrow that moved the cursor", Nothing, {K::Left, false, false, 0, true}, 0, ColumnPlace(2), ""},
    {"an arrow carrying cards at the edge", Nothing, {K::Right, true, true, 0, false}, k7H, ColumnPlace(8),
     "Nothing further right"},
    {"a digit of the column the cursor is on", Nothing, {K::Column3}, 0, ColumnPlace(3), ""},
    {"Enter on a card that cannot move", Nothing, {K::Play, false, false, Card("TS"), true}, 0, ColumnPlace(1),
     "Ten of spades cannot move"},
    {"Enter on an empty place", Nothing, {K::Play}, 0, ColumnPlace(5), "Nothing here to move"},
    {"Space on a card that cannot be lifted", Nothing, {K::LiftOrDrop, false, false, Card("TS"), true}, 0,
     ColumnPlace(1), "Ten of spades cannot move"},
    {"a drop refused", Nothing, {K::LiftOrDrop, true, false, 0, false}, k7H, ColumnPlace(1),
     "Seven of hearts cannot go on column 1"},
    {"Escape with cards carried", Nothing, {K::PutBack, true, false, 0, false}, k7H, ColumnPlace(3), "Put back"},
    {"Escape with nothing carried", Nothing, {K::PutBack}, 0, ColumnPlace(3), "Nothing carried to put back"},
    {"J with both jokers held", [](SpokenNamesTest& t, Game& g) { t.ClickJoker(); g.TakeJoker(); }, {K::Joker}, 0,
     ColumnPlace(1), "Both jokers held"},
    {"J with one held and one spent",
     [](SpokenNamesTest& t, Game& g) { t.ClickJoker(); g.hand().SpendJoker(); g.TakeJoker(); }, {K::Joker}, 0,
     ColumnPlace(1), "No joker left to take: joker 2 held, joker 1 spent"},
    {"J with both spent",
     [](SpokenNamesTest& t, Game& g) { t.ClickJoker(); g.hand().SpendJoker(); g.TakeJoker(); g.hand().SpendJoker(); },
     {K::Joker}, 0, ColumnPlace(1), "No joker left: both spent"},
    {"a key after the win",
     [](SpokenNamesTest& t, Game&) {
         // The finished table is laid out directly, so no winning move has to be played. With all
         // four kings home no cards are left over, and Complete is given no column for them.
         // Column 1 is empty here, but Enter on it gets the answer about the win, not "Nothing
         // here to move".
         t.LayOut(Complete(Position::Parse("f: KC KD KS KH")));
     },
     {K::Play, false, false, 0, false}, 0, ColumnPlace(1), "Won. F2 deals a new deal, Ctrl+R deals this one again"},
};

INSTANTIATE_TEST_SUITE_P(EachKeyThatChangedNothing, KeyAnswers, ::testing::ValuesIn(kKeys));

} // namespace
} // namespace quorvel::testing
