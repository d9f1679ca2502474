// The per-card records and what the library says about each card id.
#include "cardlib/LibraryTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel::testing {
namespace {

// Checks what the library keeps for each card id, how ids map to value, suit and colour, and which
// ids, designs and handles it refuses. Each test builds its own table and works through the
// library's public calls. The record tests loop over AllCards, which lists the 54 ids that have a
// record: 1 to 52 and the jokers 110 and 111. The refusal tests expect a RuntimeError and, where
// cards could have been touched, look at the table afterwards to see that nothing changed.
std::vector<int> AllCards()
{
    std::vector<int> ids;
    for (int id = 1; id <= 52; ++id)
        ids.push_back(id);
    ids.push_back(110);
    ids.push_back(111);
    return ids;
}

TEST(CardRecords, EachCardKeepsItsOwnFields)
{
    LibraryTable t;
    // Distinct values for every card, so one record written through another
    // card's id would show.
    for (int id : AllCards()) {
        t.lib.DealCard(t.hWnd(), id, id, 2 * id);
        t.lib.SetUser3(id, 1000 + id);
        t.lib.SetUser4(id, 2000 + id);
        // The two flags follow different remainders, 2 and 3, so that all four combinations occur:
        // card 21 gets both, 22 neither, 23 only blocked and 24 only disabled. A library that
        // mixed the two flags up would fail on 23 or 24.
        t.lib.AdjustCardBlocked(id, id % 2 ? -1 : 0);
        t.lib.SetCardDisabled(id, id % 3 ? 0 : -1);
    }
    // Reading starts only after every card is written. Checked inside the first loop, a record
    // overwritten by a later card would still look right.
    for (int id : AllCards()) {
        SCOPED_TRACE("card " + CardName(id));
        EXPECT_EQ(t.lib.GetCardX(id), id);
        EXPECT_EQ(t.lib.GetCardY(id), 2 * id);
        EXPECT_EQ(t.lib.GetUser3(id), 1000 + id);
        EXPECT_EQ(t.lib.GetUser4(id), 2000 + id);
        EXPECT_EQ(t.lib.GetCardBlocked(id), id % 2 ? -1 : 0);
        EXPECT_EQ(t.lib.IsCardDisabled(id), id % 3 ? 0 : -1);
    }
}

TEST(CardRecords, FlagsReadBackAsMinusOneOrZero)
{
    // The game compares flags with -1 in some places and with 0 in others.
    struct Case {
        int given;
        int readBack;
    };
    // One card goes through the cases in turn, so the order matters: each 0 follows a set flag and
    // must clear it, and the 1 starts from a cleared flag and must read back as -1, not as 1.
    const Case cases[] = {{-1, -1}, {0, 0}, {1, -1}, {-1, -1}, {0, 0}};
    LibraryTable t;
    const int card = Card("7D");
    for (const Case& c : cases) {
        t.lib.AdjustCardBlocked(card, c.given);
        EXPECT_EQ(t.lib.GetCardBlocked(card), c.readBack) << "blocked set with " << c.given;
        t.lib.SetCardDisabled(card, c.given);
        EXPECT_EQ(t.lib.IsCardDisabled(card), c.readBack) << "disabled set with " << c.given;
    }
}

TEST(CardRecords, SetDefaultValuesClearsEveryFlagAndReenablesTheJokers)
{
    LibraryTable t;
    // Both flags are set on every card first, otherwise the zeros read below could simply be the
    // values of a fresh table.
    for (int id : AllCards()) {
        t.lib.AdjustCardBlocked(id, -1);
        t.lib.SetCardDisabled(id, -1);
    }
    t.lib.SetDefaultValues();
    for (int id : AllCards()) {
        EXPECT_EQ(t.lib.GetCardBlocked(id), 0) << CardName(id) << " still blocked after a new deal";
        EXPECT_EQ(t.lib.IsCardDisabled(id), 0) << CardName(id) << " still disabled after a new deal";
    }
}

TEST(CardIdentity, ValueSuitAndColourFollowTheNumbering)
{
    struct Case {
        const char* name;
        int id, value, suit;
    };
    // Ids written out by hand, with the first or last card of each suit among them, tie the names
    // to fixed numbers. KD, for example, is 13 * (2 - 1) + 13 = 26.
    const Case cases[] = {
        {"AC", 1, 1, 1},   {"KC", 13, 13, 1}, {"AD", 14, 1, 2},  {"7D", 20, 7, 2},
        {"KD", 26, 13, 2}, {"AS", 27, 1, 3},  {"QS", 38, 12, 3}, {"AH", 40, 1, 4},
        {"TH", 49, 10, 4}, {"KH", 52, 13, 4},
    };
    CardTable lib;
    for (const Case& c : cases) {
        EXPECT_EQ(Card(c.name), c.id);
        EXPECT_EQ(lib.GetCardValue(c.id), c.value) << c.name;
        EXPECT_EQ(lib.GetCardSuit(c.id), c.suit) << c.name;
    }
    // Every card: id = 13 * (suit - 1) + value, and id - 1 is the same suit's
    // next lower card, which Undo relies on when it takes a card off a foundation.
    for (int id = 1; id <= 52; ++id) {
        int value = lib.GetCardValue(id);
        int suit = lib.GetCardSuit(id);
        // The range makes the formula below unambiguous. Without it, id 14 reported as value 14 of
        // suit 1 would also satisfy 13 * 0 + 14. These are ASSERTs, so a value out of range ends
        // the test.
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 13);
        EXPECT_EQ(id, 13 * (suit - 1) + value) << CardName(id);
        // Aces are left out because the id below them belongs to another suit (13, below AD, is
        // KC) or, for AC, is 0, which has no record and would throw.
        if (value > 1) {
            EXPECT_EQ(lib.GetCardSuit(id - 1), suit);
            EXPECT_EQ(lib.GetCardValue(id - 1), value - 1);
        }
    }
}

TEST(CardIdentity, SuitsAlternateInColourAndJokersHaveTheirOwn)
{
    CardTable lib;
    // The colours are sampled from four cards instead of being compared with fixed numbers, so the
    // test pins down only which suits share a colour. Clubs and spades are suits 1 and 3, hence
    // the odd test in the loop below.
    const int clubs = lib.GetCardColor(Card("5C"));
    const int diamonds = lib.GetCardColor(Card("5D"));
    const int spades = lib.GetCardColor(Card("5S"));
    const int hearts = lib.GetCardColor(Card("5H"));
    EXPECT_EQ(clubs, spades);
    EXPECT_EQ(diamonds, hearts);
    EXPECT_NE(clubs, diamonds) << "a red card would not go on a black one";
    for (int id = 1; id <= 52; ++id)
        EXPECT_EQ(lib.GetCardColor(id), lib.GetCardSuit(id) % 2 ? clubs : diamonds) << CardName(id);

    for (int joker : {110, 111}) {
        EXPECT_EQ(lib.GetCardValue(joker), 0);
        EXPECT_EQ(lib.GetCardSuit(joker), 0);
        // The jokers' suit 0 is even, so a colour worked out from the suit's parity alone would
        // make them match diamonds.
        EXPECT_NE(lib.GetCardColor(joker), clubs);
        EXPECT_NE(lib.GetCardColor(joker), diamonds);
    }
    EXPECT_EQ(lib.GetCardColor(110), lib.GetCardColor(111));
}

// Every operation that takes a card id refuses an id without a record with
// the run-time error the handlers turn into the apology, never by reading or
// writing some other memory.
TEST(CardIdentity, UnknownIdsRaiseARuntimeError)
{
    LibraryTable t;
    using Operation = std::function<void(int)>;
    // All entries share the one table and pass a valid window handle, which leaves the card id as
    // the only argument under test.
    const std::pair<const char*, Operation> operations[] = {
        {"GetCardX", [&](int id) { t.lib.GetCardX(id); }},
        {"GetCardY", [&](int id) { t.lib.GetCardY(id); }},
        {"GetCardValue", [&](int id) { t.lib.GetCardValue(id); }},
        {"GetCardSuit", [&](int id) { t.lib.GetCardSuit(id); }},
        {"GetCardColor", [&](int id) { t.lib.GetCardColor(id); }},
        {"SetUser3", [&](int id) { t.lib.SetUser3(id, 1); }},
        {"GetUser3", [&](int id) { t.lib.GetUser3(id); }},
        {"SetUser4", [&](int id) { t.lib.SetUser4(id, 1); }},
        {"GetUser4", [&](int id) { t.lib.GetUser4(id); }},
        {"AdjustCardBlocked", [&](int id) { t.lib.AdjustCardBlocked(id, -1); }},
        {"GetCardBlocked", [&](int id) { t.lib.GetCardBlocked(id); }},
        {"SetCardDisabled", [&](int id) { t.lib.SetCardDisabled(id, -1); }},
        {"IsCardDisabled", [&](int id) { t.lib.IsCardDisabled(id); }},
        {"DealCard", [&](int id) { t.lib.DealCard(t.hWnd(), id, 10, 10); }},
        {"RemoveCard", [&](int id) { t.lib.RemoveCard(t.hWnd(), id); }},
        {"ReturnDrag", [&](int id) { t.lib.ReturnDrag(t.hWnd(), id, 10, 10); }},
        {"BlockDrag", [&](int id) {
             // The unknown id stands second, behind one that has a record, so the refusal must not
             // depend on the first entry alone.
             const std::int32_t cards[] = {1, id};
             t.lib.BlockDrag(t.hWnd(), cards, 2, 10, 10);
         }},
        {"ReturnBlockDrag", [&](int id) {
             const std::int32_t cards[] = {id};
             t.lib.ReturnBlockDrag(t.hWnd(), cards, 1, 10, 10);
         }},
    };
    // Includes the neighbours of both id ranges (0 and 53, 109 and 112) and the limits of a 16-bit
    // integer. 53, 57 and 61 are faces DrawCard accepts, yet they have no record.
    const int unknown[] = {0, 53, 57, 61, 62, 109, 112, -1, -110, 32767, -32768};
    for (const auto& [name, operation] : operations) {
        for (int id : unknown) {
            // A try block stands here instead of EXPECT_THROW because the description carried by
            // the exception is checked too.
            try {
                operation(id);
                ADD_FAILURE() << name << "(" << id << ") did not fail";
            } catch (const RuntimeError& e) {
                EXPECT_STRNE(e.what(), "") << name << "(" << id << ") gave no description";
            }
        }
    }
    EXPECT_TRUE(t.lib.StackingOrder().empty()) << "a refused call left a card on the table";
}

TEST(CardIdentity, DrawCardDrawsEveryFaceUpTo61AndTheJokers)
{
    LibraryTable t;
    const QImage bare = t.Area(CardRect(QPoint(100, 100)));
    std::vector<int> drawable;
    for (int id = 1; id <= 61; ++id)
        drawable.push_back(id);
    drawable.push_back(110);
    drawable.push_back(111);
    for (int id : drawable) {
        // Wiping the surface before each face keeps the previous one from passing for this one's
        // drawing.
        t.surface.Clear();
        EXPECT_NO_THROW(t.lib.DrawCard(t.hWnd(), id, 100, 100)) << "face " << id;
        EXPECT_NE(t.Area(CardRect(QPoint(100, 100))), bare) << "face " << id << " drew nothing";
    }
    // Drawing is not dealing: no record and no stacking order changes.
    EXPECT_TRUE(t.lib.StackingOrder().empty());
    // Card 5 was among the faces drawn at x 100, so a 0 here shows that its record was left alone.
    EXPECT_EQ(t.lib.GetCardX(5), 0);

    for (int id : {0, 62, 100, 109, 112, -1}) {
        EXPECT_THROW(t.lib.DrawCard(t.hWnd(), id, 100, 100), RuntimeError) << "face " << id;
    }
}

TEST(CardIdentity, BacksAndSymbolsOutsideTheirRangesAreRefused)
{
    LibraryTable t;
    for (int design = 1; design <= 4; ++design)
        EXPECT_NO_THROW(t.lib.DrawBack(t.hWnd(), design, 0, 0)) << "back " << design;
    for (int design : {0, 5, -1})
        EXPECT_THROW(t.lib.DrawBack(t.hWnd(), design, 0, 0), RuntimeError) << "back " << design;
    // Symbols have a gap in their numbering: 4 and 10 are refused below just as 0 and 15 are at
    // the outer ends.
    for (int symbol : {1, 3, 11, 12, 13, 14})
        EXPECT_NO_THROW(t.lib.DrawSymbol(t.hWnd(), symbol, 0, 0)) << "symbol " << symbol;
    for (int symbol : {0, 4, 10, 15, -1})
        EXPECT_THROW(t.lib.DrawSymbol(t.hWnd(), symbol, 0, 0), RuntimeError) << "symbol " << symbol;
}

// A window handle the library cannot draw on is refused by every call that
// draws, before anything changes.
TEST(CardIdentity, ANullWindowHandleIsRefused)
{
    LibraryTable t;
    // A card is dealt through the valid handle first, so each refused call has something it could
    // have moved or removed. The InitDrag entry presses at (310, 310), on this card.
    t.Deal("5C", 300, 300);
    const std::int32_t stack[] = {Card("5C")};
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"DealCard", [&] { t.lib.DealCard(nullptr, Card("5C"), 0, 0); }},
        {"DrawCard", [&] { t.lib.DrawCard(nullptr, Card("5C"), 0, 0); }},
        {"DrawBack", [&] { t.lib.DrawBack(nullptr, 1, 0, 0); }},
        {"DrawSymbol", [&] { t.lib.DrawSymbol(nullptr, 1, 0, 0); }},
        {"RemoveCard", [&] { t.lib.RemoveCard(nullptr, Card("5C")); }},
        {"InitDrag", [&] { t.lib.InitDrag(nullptr, 310, 310); }},
        {"DoDrag", [&] { t.lib.DoDrag(nullptr, 0, 0); }},
        {"EndDrag", [&] { t.lib.EndDrag(nullptr, 0, 0); }},
        {"ReturnDrag", [&] { t.lib.ReturnDrag(nullptr, Card("5C"), 0, 0); }},
        {"BlockDrag", [&] { t.lib.BlockDrag(nullptr, stack, 1, 0, 0); }},
        {"EndBlockDrag", [&] { t.lib.EndBlockDrag(nullptr, stack, 1, 0, 0); }},
        {"ReturnBlockDrag", [&] { t.lib.ReturnBlockDrag(nullptr, stack, 1, 0, 0); }},
    };
    for (const auto& [name, operation] : operations) {
        EXPECT_THROW(operation(), RuntimeError) << name;
        // Position and visibility are checked after each call, not once at the end, so the message
        // names the call that changed the card.
        EXPECT_EQ(t.At("5C"), QPoint(300, 300)) << name << " moved the card";
        EXPECT_TRUE(t.lib.IsShown(Card("5C"))) << name << " took the card off";
    }
}

} // namespace
} // namespace quorvel::testing
