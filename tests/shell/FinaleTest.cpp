#include "shell/Finale.h"
#include "support/StateAccess.h"
#include "support/FailingTableFixture.h"
#include "support/JournalRecords.h"
#include "support/Positions.h"
#include "table/Geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quorvel::testing {
namespace {

class FinaleTest : public FailingTableFixture {
protected:
    FinaleTest()
    {
        game->table().OrderDeck();
        failing.LogOnly({"DrawCard", "DrawBack"});
    }

    void LayWon() { Lay(WonPosition()); }

    int Draws() const { return failing.Calls("DrawCard") + failing.Calls("DrawBack"); }

    // The player's Deal, as an event the celebration lets through. Keeps what
    // the table looked like just after it, and what had been drawn before it.
    std::function<void()> DealEvent()
    {
        return [this] {
            drawnBeforeDeal = failing.Log();
            doEventsAtDeal = windows.doEventsCalls;
            game->mnuDeal_Click();
            dealtImage = surface.Image().copy();
            drawsAfterDeal = Draws();
        };
    }

    // Queued after the Deal: reached only if the celebration went on.
    std::function<void()> StopEvent()
    {
        return [this] {
            ADD_FAILURE() << "the celebration went on after Deal";
            celebration.End();
        };
    }

    void DealAtEvent(int nth)
    {
        windows.pendingEvents.clear();
        for (int i = 1; i < nth; ++i)
            windows.pendingEvents.push_back([] {});
        windows.pendingEvents.push_back(DealEvent());
        windows.pendingEvents.push_back(StopEvent());
    }

    // The new deal stays as it was dealt: nothing drawn on it, its journal and
    // marks empty.
    void ExpectDealUntouched()
    {
        EXPECT_EQ(Draws(), drawsAfterDeal) << "the celebration drew on the new deal";
        EXPECT_TRUE(surface.Image() == dealtImage) << "the new deal was drawn on";
        EXPECT_EQ(TableProblems(*game, lib), "");
        EXPECT_EQ(Describe(*game), Describe(DealtFrom(*game)));
        EXPECT_EQ(game->journal().UndoCount(), 0);
        for (int m = 1; m <= 5; ++m)
            EXPECT_EQ(game->journal().Marks(m), 0);
        EXPECT_EQ(celebration.FinaleRunning(), kClear);
    }

    std::vector<FailingCardLibrary::Call> drawnBeforeDeal;
    int doEventsAtDeal = -1;
    QImage dealtImage;
    int drawsAfterDeal = -1;
};

TEST_F(FinaleTest, ReturnsAtOnceWhileAnyFoundationIsShort)
{
    const std::array<int, 4> cases[] = {{0, 0, 0, 0}, {12, 13, 13, 13}, {13, 13, 13, 12}, {13, 0, 13, 0}};
    for (const auto& foundations : cases) {
        SCOPED_TRACE(::testing::PrintToString(foundations));
        Position p;
        p.foundations = foundations;
        Lay(Complete(p));
        int draws = Draws();
        for (Int16 style : {kClear, kSet}) {
            StateAccess::FinaleStyle(celebration) = style;
            celebration.Run(*game);
            EXPECT_EQ(Draws(), draws);
            EXPECT_EQ(windows.doEventsCalls, 0);
            EXPECT_EQ(celebration.FinaleRunning(), kClear);
            EXPECT_EQ(celebration.FinaleStyle(), style);
        }
    }
}

// The scatter style: one card face per pass at a place drawn from the
// generator, below the top row and inside the window as it is at that pass,
// margins beside a centred table included.
TEST_F(FinaleTest, ScatterPassesDrawOneCardEachUntilDeal)
{
    struct Pass {
        double r1, r2, r3;
        int width, height; // the client area during the pass
        int left, top;     // its corner on the table
        int card, x, y;
    };
    const Pass passes[] = {
        {0.0, 0.0, 0.0, 1024, 700, 0, 0, 1, 1, 96},
        {0.5, 0.5, 0.5, 1024, 700, 0, 0, 27, 478, 350},
        {0.25, 0.9995, 0.9995, 1024, 700, 0, 0, 14, 954, 604}, // rounding would leave the window
        {0.999999, 0.999999, 0.999999, 800, 600, 0, 0, 52, 730, 504},
        {0.999999, 0.999999, 0.0, 900, 500, 0, 0, 52, 830, 96},
        {0.0, 0.0, 0.0, 1305, 546, -256, 0, 1, -255, 96}, // a wide window's left margin
        {0.999999, 0.999999, 0.999999, 1305, 546, -256, 0, 52, 979, 450},
        {0.0, 0.0, 0.999999, 793, 1763, 0, -608, 1, 1, 1059}, // a tall window's lower margin
    };
    const int n = static_cast<int>(std::size(passes));
    LayWon();
    windows.pendingEvents.clear();
    for (const Pass& p : passes)
        random.numbers.insert(random.numbers.end(), {p.r1, p.r2, p.r3});
    windows.width = passes[0].width;
    windows.height = passes[0].height;
    // The window is resized between passes by the events each pass lets run.
    for (int i = 1; i < n; ++i)
        windows.pendingEvents.push_back([this, next = passes[i]] {
            windows.width = next.width;
            windows.height = next.height;
            windows.left = next.left;
            windows.top = next.top;
        });
    windows.pendingEvents.push_back(DealEvent());
    windows.pendingEvents.push_back(StopEvent());
    failing.ClearLog();

    celebration.Run(*game);

    ASSERT_EQ(drawnBeforeDeal.size(), std::size(passes));
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("pass " + std::to_string(i + 1));
        EXPECT_EQ(drawnBeforeDeal[i].operation, "DrawCard");
        EXPECT_EQ(drawnBeforeDeal[i].args, (std::vector<int>{passes[i].card, passes[i].x, passes[i].y}));
    }
    EXPECT_EQ(doEventsAtDeal, n);
    EXPECT_EQ(windows.frameWaits, n - 1) << "the scatter did not keep to one card a frame";
    EXPECT_EQ(celebration.FinaleStyle(), kSet) << "the next celebration is not the rows style";
    ExpectDealUntouched();
}

// The rows style: four rows of 61 faces left to right, each followed by 61
// backs right to left over its lower half, and only then the events. Each
// fan reaches from the window's left edge to its right one: the faces step
// 12 pixels on the table's own width, more in a wider window.
TEST_F(FinaleTest, RowsPassDraws488CardsBeforeEventsRun)
{
    struct Row {
        int design, faceY, backY;
    };
    const Row rows[] = {{1, 101, 152}, {2, 197, 252}, {3, 293, 354}, {4, 389, 454}};
    struct Window {
        const char* name;
        int width, left;
        int x2, x31, x61; // the second, middle and last card's x
    };
    const Window windowsWide[] = {
        {"an 800-pixel window", 792, 0, 12, 360, 721},
        {"1024 pixels", 1024, 0, 15, 476, 953},
        {"a wide window beside a centred table", 1305, -256, -236, 361, 978},
    };
    for (const Window& w : windowsWide) {
        SCOPED_TRACE(w.name);
        windows.width = w.width;
        windows.left = w.left;
        windows.doEventsCalls = 0;
        LayWon();
        StateAccess::FinaleStyle(celebration) = kSet;
        DealAtEvent(1);
        failing.ClearLog();

        celebration.Run(*game);

        EXPECT_EQ(doEventsAtDeal, 1);
        ASSERT_EQ(drawnBeforeDeal.size(), 488u);
        for (const Row& row : rows) {
            SCOPED_TRACE("row " + std::to_string(row.design));
            auto first = drawnBeforeDeal.begin() + 122 * (row.design - 1);
            int lastX = w.left - 1;
            for (int k = 1; k <= 61; ++k) {
                const auto& face = first[k - 1];
                const auto& back = first[61 + (61 - k)];
                ASSERT_EQ(face.operation, "DrawCard");
                ASSERT_EQ(back.operation, "DrawBack");
                ASSERT_EQ(face.args.size(), 3u);
                EXPECT_EQ(face.args[0], k);
                EXPECT_GT(face.args[1], lastX) << "card " << k << " does not lie right of the one before";
                lastX = face.args[1];
                EXPECT_EQ(face.args[2], row.faceY);
                EXPECT_EQ(back.args, (std::vector<int>{row.design, face.args[1], row.backY}));
            }
            EXPECT_EQ(first[0].args[1], w.left);
            EXPECT_EQ(first[1].args[1], w.x2);
            EXPECT_EQ(first[30].args[1], w.x31);
            EXPECT_EQ(first[60].args[1], w.x61);
            EXPECT_EQ(w.x61 + kCardWidth, w.left + w.width) << "the fan does not end at the window's right edge";
        }
        EXPECT_EQ(celebration.FinaleStyle(), kClear);
        ExpectDealUntouched();
    }
}

// The rows picture never changes, so once drawn it is drawn again only after
// something drew over it; every pass still lets events run and waits a frame.
TEST_F(FinaleTest, RowsAreDrawnAgainOnlyAfterSomethingDrewOverThem)
{
    struct Event {
        const char* what;
        std::function<void()> run;
        int rowsPassesBefore; // rows pictures drawn before this event runs
    };
    LayWon();
    Post(*game, {ColumnRecord("KH", 8, 0)});
    const Event events[] = {
        {"nothing", [] {}, 1},
        {"Mark, which draws nothing", [this] { game->mnuMark_Click(); }, 1},
        {"a repaint", [this] { game->Paint(); }, 1},
        {"nothing after the repaint", [] {}, 2},
        {"UnDo of the winning king", [this] { game->mnuUndo_Click(); }, 2},
        {"nothing after the UnDo", [] {}, 3},
    };
    std::vector<int> seen;
    const int backsBefore = failing.Calls("DrawBack");
    windows.pendingEvents.clear();
    for (const Event& e : events)
        windows.pendingEvents.push_back([&] {
            seen.push_back((failing.Calls("DrawBack") - backsBefore) / 244);
            e.run();
        });
    windows.pendingEvents.push_back(DealEvent());
    windows.pendingEvents.push_back(StopEvent());
    StateAccess::FinaleStyle(celebration) = kSet;
    failing.ClearLog();

    celebration.Run(*game);

    ASSERT_EQ(seen.size(), std::size(events));
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], events[i].rowsPassesBefore) << "rows pictures drawn before " << events[i].what;
    EXPECT_EQ(windows.frameWaits, static_cast<int>(std::size(events))) << "a pass did not wait for its frame";
    ExpectDealUntouched();
}

TEST_F(FinaleTest, StylesAlternateAcrossDeals)
{
    const char* expected[] = {"scatter", "rows", "scatter", "rows"};
    for (const char* style : expected) {
        SCOPED_TRACE(style);
        LayWon();
        DealAtEvent(1);
        failing.ClearLog();
        celebration.Run(*game);
        bool rows = false;
        for (const auto& call : drawnBeforeDeal)
            rows = rows || call.operation == "DrawBack";
        EXPECT_EQ(rows ? "rows" : "scatter", std::string(style));
        ExpectDealUntouched();
    }
}

// The celebration lets other handlers run between its passes, so the move
// that wins must be whole before the first pass: recorded, nothing left in
// hand, the king on its foundation. Only then could an Undo from inside the
// celebration take it back.
TEST_F(FinaleTest, TheWinningMoveIsFinishedBeforeTheFirstPass)
{
    struct Case {
        const char* behaviour;
        std::function<void(Game&, int kingX, int kingY)> play;
    };
    const Case cases[] = {
        {"a drop on the foundation's top card",
         [](Game& g, int x, int y) {
             g.MouseDown(kLeftButton, float(x + 35), float(y + 40));
             g.MouseMove(700, 200);
             g.MouseUp(kLeftButton, float(SlotX(8) + 35), 40);
         }},
        {"a drop over the foundation row between two foundations",
         [](Game& g, int x, int y) {
             g.MouseDown(kLeftButton, float(x + 35), float(y + 40));
             g.MouseMove(600, 200);
             g.MouseUp(kLeftButton, float(SlotX(5) + kCardWidth + 12), 40);
         }},
        {"a right-click", [](Game& g, int x, int y) { g.MouseDown(kRightButton, float(x + 35), float(y + 40)); }},
    };
    const int king = Card("KH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Position lastKingOut;
        lastKingOut.columns[7] = {"KH"};
        lastKingOut.foundations = {13, 13, 13, 12};
        Lay(lastKingOut);
        StateAccess::FinaleStyle(celebration) = kClear;
        const Position won = WonPosition();
        bool seen = false;
        windows.pendingEvents.clear();
        windows.pendingEvents.push_back([&] {
            seen = true;
            EXPECT_EQ(game->journal().UndoCount(), 1) << "the winning move was not recorded";
            EXPECT_EQ(game->journal().UndoList(1), ColumnRecord("KH", 8, 0)) << "not the king leaving column 8 empty";
            EXPECT_EQ(game->hand().Dragging(), kClear) << "the king was still in hand";
            EXPECT_FALSE(lib.IsDragging());
            EXPECT_EQ(Describe(*game), Describe(won));
            EXPECT_EQ(lib.GetCardX(king), SlotX(8));
            EXPECT_EQ(lib.GetCardY(king), 0);
            EXPECT_EQ(lib.GetCardBlocked(king), kSet) << "the king could be picked up from its foundation";
            DealEvent()();
        });
        windows.pendingEvents.push_back(StopEvent());

        c.play(*game, lib.GetCardX(king), lib.GetCardY(king));

        EXPECT_TRUE(seen) << "the celebration did not run";
        ExpectDealUntouched();
    }
}

// Undo takes back the winning king while the animation goes on; playing it
// again starts a second celebration inside the first. One Deal ends both, and
// each turns the style over once.
TEST_F(FinaleTest, ACelebrationInsideACelebrationEndsWithOneDeal)
{
    const int kingOfHearts = Card("KH");
    LayWon();
    Post(*game, {ColumnRecord("KH", 8, 0)});
    Int16 runningAfterUndo = 0;
    Int16 styleAfterInner = 0;
    windows.pendingEvents.clear();
    windows.pendingEvents.push_back([&] {
        game->DblClick();
        Position kingBack;
        kingBack.columns[7] = {"KH"};
        kingBack.foundations = {13, 13, 13, 12};
        EXPECT_EQ(Describe(*game), Describe(kingBack));
        EXPECT_EQ(TableProblems(*game, lib), "");
        runningAfterUndo = celebration.FinaleRunning();
    });
    windows.pendingEvents.push_back([&] {
        // The king played to its foundation again, as the right button does:
        // the win starts a celebration inside this one.
        game->PlayFreeCard(static_cast<Int16>(kingOfHearts));
        styleAfterInner = celebration.FinaleStyle();
    });
    windows.pendingEvents.push_back([] {});
    windows.pendingEvents.push_back(DealEvent());
    windows.pendingEvents.push_back(StopEvent());

    celebration.Run(*game);

    EXPECT_EQ(runningAfterUndo, kSet) << "Undo stopped the celebration";
    EXPECT_EQ(windows.doEventsCalls, 4);
    EXPECT_EQ(random.randomized, 1) << "not exactly one Deal";
    EXPECT_EQ(styleAfterInner, kSet);
    EXPECT_EQ(celebration.FinaleStyle(), kClear) << "the next celebration should have the same style as these two";
    ExpectDealUntouched();
}

} // namespace
} // namespace quorvel::testing
