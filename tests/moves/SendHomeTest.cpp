#include "moves/MovesFixture.h"

#include "support/Positions.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// Send home on a laid table: the cards it sends, in the order it sends them.
// Every other card stays where it lies.
struct HomeCase {
    const char* name;
    Position position;
    std::vector<const char*> sent;
};

void PrintTo(const HomeCase& c, std::ostream* out) { *out << c.name; }

const HomeCase kHomes[] = {
    {"AcesAndTwosGoWhateverLiesElsewhere", Position::Parse("1: 9C AH | 2: 7S 2H | 3: KD AC"), {"AH", "2H", "AC"}},
    {"AThreeGoesWhenBothTwosOfTheOtherColourAreHome", Position::Parse("f: 2C 2D 2H | 1: 3C | 2: 3S"), {"3C"}},
    {"AThreeStaysWhileATwoOfTheOtherColourIsOut", Position::Parse("f: 2C 2D AS | 1: 3C | 2: 8S 2H"), {}},
    {"AFourStaysWithOneThreeOfTheOtherColourHome", Position::Parse("f: 3C 3D 2H 3S | 1: 4C | 2: 4S | 3: 3H 8C"),
     {}},
    {"ACardWhoseFoundationIsNotOneBelowStays", Position::Parse("f: AC 3D 3H 2S | 1: 3C | 2: 5D | 3: 4S"), {}},
    {"AFreeCellCardGoes", Position::Parse("fc: -- 3S 9D | f: 2S 2D 2H | 1: 9C"), {"3S"}},
    {"ACoveredCardGoesOnceTheCardsOnItHaveGoneHome", Position::Parse("f: AD | 1: 9H 2C AC 2D | 2: AS KC"),
     {"2D", "AC", "2C"}},
    {"ACardGoesOnceACardSentHomeMakesItSafe", Position::Parse("f: 2C 2D AH | 1: 3C | 2: 2H"), {"2H", "3C"}},
    {"NothingToSendChangesNothing", Position::Parse("fc: 5H | f: AC | 1: 3C 2H | 2: KS"), {}},
};

class SendHome : public MovesFixture, public ::testing::WithParamInterface<HomeCase> {
protected:
    // A game that has played nothing: a table laid again keeps the old
    // game's stale entries (a foundation's row 0), which could hide a move
    // that left one unwritten.
    void NewGame()
    {
        game = std::make_unique<Game>(lib, windows, random, &surface);
        AnswerPlay(*game, celebration);
    }
};

// The command's moves are the right-click's: the same records, the same
// library calls and flags. The table it leaves is compared, whole, with the
// table the right-clicks on the same cards leave.
TEST_P(SendHome, SendsWhatTheTableNoLongerNeedsAsRightClicksWould)
{
    const HomeCase& c = GetParam();
    LayOut(c.position);
    const TableState laid = State();

    game->mnuSendHome_Click();

    const TableState sent = State();
    std::vector<std::string> journalCards;
    for (const UndoRecord& r : Journal())
        journalCards.push_back(CardName(r.card));
    EXPECT_EQ(journalCards, std::vector<std::string>(c.sent.begin(), c.sent.end())) << "the cards sent, in turn";
    for (const char* card : c.sent)
        EXPECT_EQ(WhereIs(card).rfind("foundation", 0), 0u) << card << " is not home";
    EXPECT_TRUE(windows.shown.empty()) << "a box came up";
    EXPECT_EQ(Problems(), "");

    NewGame();
    LayOut(c.position);
    ASSERT_EQ(Differences(laid, State()), "");
    for (const char* card : c.sent)
        ASSERT_TRUE(game->PlayFreeCard(static_cast<Int16>(Card(card)))) << card;
    EXPECT_EQ(Differences(State(), sent), "") << "not the table the right-clicks leave";
}

INSTANTIATE_TEST_SUITE_P(Cases, SendHome, ::testing::ValuesIn(kHomes),
                         [](const auto& info) { return std::string(info.param.name); });

class SendHomeThenUndo : public MovesFixture {};

// One record a card: each Undo takes one card back, the last sent first, and
// Redo sends them home again in the same order.
TEST_F(SendHomeThenUndo, TakesTheCardsBackOneAtATimeAndRedoSendsThemAgain)
{
    const Position laid = Position::Parse("f: AD | 1: 9H 2C AC 2D | 2: AS KC");
    LayOut(laid);
    std::vector<std::string> tables{Describe(*game)};
    for (const char* card : {"2D", "AC", "2C"}) {
        ASSERT_TRUE(game->PlayFreeCard(static_cast<Int16>(Card(card))));
        tables.push_back(Describe(*game));
    }
    LayOut(laid);

    game->mnuSendHome_Click();
    ASSERT_EQ(Describe(*game), tables.back());
    const std::vector<UndoRecord> records = Journal();

    for (int left = 2; left >= 0; --left) {
        game->mnuUndo_Click();
        EXPECT_EQ(Describe(*game), tables[static_cast<std::size_t>(left)]) << "after an Undo, " << left << " left home";
        EXPECT_EQ(game->journal().UndoCount(), left);
        EXPECT_EQ(Problems(), "");
    }
    for (int again = 1; again <= 3; ++again) {
        game->mnuRedo_Click();
        EXPECT_EQ(Describe(*game), tables[static_cast<std::size_t>(again)]) << "after Redo " << again;
    }
    EXPECT_EQ(Journal(), records);
    EXPECT_TRUE(windows.shown.empty()) << "a box came up";
    EXPECT_EQ(Problems(), "");
}

// A held card goes back before anything is sent; with nothing to send it
// stays held, as though no command had come.
TEST_F(SendHomeThenUndo, ACardHeldGoesBackFirstOnlyWhenCardsAreSent)
{
    struct Case {
        const char* name;
        Position position;
        bool sends;
    };
    const Case cases[] = {
        {"something to send", Position::Parse("1: 9C | 2: 8D | 3: 5S AH"), true},
        {"nothing to send", Position::Parse("1: 9C | 2: 8D | 3: 5S 3H"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.position);
        auto [x, y] = PointOn("8D");
        Press(x, y);
        game->MouseMove(400, 400);
        ASSERT_EQ(game->hand().Dragging(), kSet);

        game->mnuSendHome_Click();

        EXPECT_EQ(game->hand().Dragging() == kSet, !c.sends);
        EXPECT_EQ(lib.IsDragging(), !c.sends);
        EXPECT_EQ(game->journal().UndoCount(), c.sends ? 1 : 0);
        // Let go on the nine: a card still held lands there, one put back
        // cannot be dropped any more.
        Release(float(lib.GetCardX(Card("9C")) + 35), float(lib.GetCardY(Card("9C")) + 48));
        EXPECT_EQ(WhereIs("8D"), c.sends ? "column 2 row 1" : "column 1 row 2");
        EXPECT_EQ(Problems(), "");
    }
}

class SendHomeAtTheEnd : public MovesFixture {
protected:
    // Redeal, as the celebration lets it through, lays the deck in id
    // order: the ace of diamonds ends column 2.
    SendHomeAtTheEnd()
    {
        game->table().OrderDeck();
    }
};

// Every card left lies in order, each column descending from row 1 up:
// every card goes home, and the last one wins. The win is told last, with
// every card's record posted, and the command touches nothing of the deal
// the celebration's Redeal lays.
TEST_F(SendHomeAtTheEnd, EveryCardGoesHomeIntoTheCelebration)
{
    struct Case {
        const char* name;
        Position position;
    };
    const Case cases[] = {
        {"a suit to a column, king first",
         Position::Parse("1: KC QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C AC | 2: KD QD JD TD 9D 8D 7D 6D 5D 4D 3D 2D AD"
                         " | 3: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS | 4: KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH")},
        {"suits mixed, ranks tied, high cards in the free cells",
         Position::Parse("fc: KS QD -- JH | f: 5C 3D 4S 6H | 1: KC QS 9C 7D 6C | 2: KD JD TS 9H 8D 8S 5S"
                         " | 3: QC JS 9D 7C 4D | 4: KH QH TH TC 8C 7S 6S | 5: JC TD 9S 8H 7H 6D 5D")},
        {"the last king", Position::Parse("f: 13 13 13 12 | 6: KH")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.position);
        const int cards = 52 - c.position.foundations[0] - c.position.foundations[1] - c.position.foundations[2]
            - c.position.foundations[3];
        bool celebrated = false;
        windows.pendingEvents.clear();
        windows.pendingEvents.push_back([&] {
            celebrated = true;
            EXPECT_EQ(Describe(*game), Describe(WonPosition()));
            EXPECT_EQ(game->journal().UndoCount(), cards) << "the win was told before every card's record";
            EXPECT_EQ(JournalProblems(*game), "");
            game->mnuRedeal_Click();
        });
        windows.pendingEvents.push_back([this] {
            ADD_FAILURE() << "the celebration went on after Redeal";
            celebration.End();
        });

        game->mnuSendHome_Click();

        EXPECT_TRUE(celebrated) << "no celebration";
        EXPECT_EQ(Describe(*game), Describe(DealtFrom(*game))) << "the new deal was played on";
        EXPECT_EQ(game->journal().UndoCount(), 0);
        EXPECT_EQ(TableProblems(*game, lib), "");
        EXPECT_TRUE(windows.shown.empty()) << "a box came up";
    }
}

} // namespace
} // namespace quorvel::testing
