#include "support/FailingTableFixture.h"
#include "support/JournalRecords.h"
#include "shell/KeyboardPlay.h"
#include "table/PlayEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What play tells the layer above it: a win once it is made, an error once a
// handler has let go of what it held. The shell's answers (the celebration,
// the apology) have tests of their own; these listen in their place.

namespace quorvel::testing {
namespace {

class Listener final : public PlayEvents {
public:
    explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}
    void Won() override { heard_.push_back("won"); }
    void Failed(const std::string& description) override { heard_.push_back("failed: " + description); }

private:
    std::vector<std::string>& heard_;
};

class PlayEventsTest : public FailingTableFixture {
protected:
    PlayEventsTest() { game->SetEvents(std::make_unique<Listener>(heard)); }

    // A press and a release on the card, on its top strip.
    void ClickOn(const char* card)
    {
        const float x = static_cast<float>(lib.GetCardX(Card(card)) + 10);
        const float y = static_cast<float>(lib.GetCardY(Card(card)) + 5);
        game->MouseDown(kLeftButton, x, y);
        game->MouseUp(kLeftButton, x, y);
    }

    std::vector<std::string> heard;
};

TEST_F(PlayEventsTest, TheShellHearsOfAWinAndOfAnErrorOnce)
{
    struct Case {
        const char* behaviour;
        const char* position;
        std::function<void()> play;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"the last king to its foundation wins", "f: KC KD KS QH | 1: KH",
         [this] { game->PlayFreeCard(static_cast<Int16>(Card("KH"))); }, {"won"}},
        {"a foundation move that leaves a foundation short wins nothing", "f: KC KD JS QH | 1: KH QS",
         [this] { game->PlayFreeCard(static_cast<Int16>(Card("QS"))); }, {}},
        {"the winning move made again by Redo wins again", "f: KC KD KS QH | 1: KH",
         [this] {
             game->PlayFreeCard(static_cast<Int16>(Card("KH")));
             game->mnuUndo_Click();
             game->mnuRedo_Click();
         },
         {"won", "won"}},
        {"an error in a release is told with its description", "1: 5H 7C",
         [this] {
             failing.FailOn("EndDrag", 1, "Lost the card");
             ClickOn("7C");
         },
         {"failed: Lost the card"}},
        {"an error in a key's move is told with its description", "1: 5H 7C",
         [this] {
             KeyboardPlay keys(*game, celebration);
             keys.ShowOn(Card("7C"));
             failing.FailOn("DealCard", 1, "Lost on the way");
             keys.Press(PlayKey::Play);
         },
         {"failed: Lost on the way"}},
        {"an error in a key's pick-up is told with its description", "1: 5H 7C",
         [this] {
             KeyboardPlay keys(*game, celebration);
             keys.ShowOn(Card("7C"));
             failing.FailOn("InitDrag", 1, "Nothing to lift");
             keys.Press(PlayKey::LiftOrDrop);
         },
         {"failed: Nothing to lift"}},
        {"an error in Undo is told with its description", "1: 5H 7C",
         [this] {
             Post(*game, {ColumnRecord("7C", 2, 0)});
             failing.FailOn("AdjustCardBlocked", 1, "No such row");
             game->mnuUndo_Click();
         },
         {"failed: No such row"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Lay(Position::Parse(c.position));
        heard.clear();

        c.play();

        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(game->Holding()) << "the error left a card in the hand";
    }
}

// Nothing above the table listens to a game built bare (a benchmark's, a
// tool's): an error is not swallowed there, but reaches whoever called.
TEST_F(PlayEventsTest, WithNobodyListeningAnErrorReachesTheCaller)
{
    game->SetEvents(nullptr);
    Lay(Position::Parse("1: 5H 7C"));
    failing.FailOn("EndDrag", 1, "Lost the card");

    EXPECT_THROW(ClickOn("7C"), RuntimeError);
    EXPECT_FALSE(game->Holding());
}

} // namespace
} // namespace quorvel::testing
