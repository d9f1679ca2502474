#include "cardlib/CardArt.h"
#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/KeyboardPlay.h"
#include "shell/StatusText.h"
#include "shell/TableAreas.h"
#include "shell/qt/Cards.h"
#include "shell/qt/HelpAbout.h"
#include "shell/qt/HintControl.h"
#include "shell/qt/QtWindowSystem.h"
#include "shell/qt/StatusLine.h"
#include "shell/qt/TableSpeech.h"
#include "shell/qt/TableWidget.h"
#include "support/AnsweringWindowFixture.h"
#include "support/LayPosition.h"
#include "support/Positions.h"
#include "support/RatioTwo.h"
#include "support/ScriptedRandom.h"
#include "support/SoakWindowSystem.h"
#include "table/Game.h"
#include "table/Geometry.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// The real window driven with real keys and clicks.
class HintWindowTest : public AnsweringWindowFixture {
protected:
    TableWidget& table() { return window->table(); }

    // Laid as a player would find it: the window has read the new table.
    void Lay(const char* position)
    {
        LayOnWindow(*window, Complete(Position::Parse(position)));
        QCoreApplication::processEvents();
    }

    void Press(QKeyCombination key)
    {
        QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    void Click(Qt::MouseButton button, QPoint tablePoint)
    {
        const QPoint at = table().mapTo(window.get(), table().ToWidget(tablePoint));
        QTest::mouseClick(window->windowHandle(), button, {}, at);
        QCoreApplication::processEvents();
    }

    // H, and the marks once the search has answered.
    std::vector<TableArea> PressHint()
    {
        Press(QKeyCombination(Qt::Key_H));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !table().HintMarks().empty() || !boxes.empty(); }, 5000))
            << "Hint showed nothing";
        return table().HintMarks();
    }

    // Device pixel for device pixel.
    QImage Grab()
    {
        QImage pixels = table().grab().toImage();
        pixels.setDevicePixelRatio(1);
        return pixels;
    }

    // Pixels of the area that differ between two pictures of the table.
    int Changed(const QImage& before, const QImage& after, const TableArea& area)
    {
        const QRect r = window->surface().DeviceRect(QRect(area.x, area.y, area.width, area.height)).intersected(before.rect());
        int changed = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
        return changed;
    }

};

// Three cards from home: the queen of hearts goes onto the jack.
constexpr const char* kThreeFromHome = "f: 13 13 12 11 | 1: KS | 2: KH QH";
// The king of hearts goes into the empty third column, the bare cloth.
constexpr const char* kKingOnTwo = "fc: 3H 4H 5H 6H | f: 13 13 13 1 | 1: 2H KH | 2: QH JH TH 9H 8H 7H";

// The clubs' run lies reversed: only a joker lets it move, onto the king.
constexpr const char* kClubsReversed = "fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 8C 7C 6C 5C 4C 3C | 2: KC";

// Deal 168,814 of the numbered deals: the search keeps some 170,000
// positions, hundreds of milliseconds of work, before it finds a line.
constexpr const char* kLongSearch =
    "1: TH QD KH 8S AC KS 4S | 2: 2S AS 5C 6D JC TD 3D | 3: 9S 3H 9D 3S 5D 9H KC | 4: 2C KD 8D 6C 4D TC JD"
    " | 5: 8C 8H JH TS 3C QS | 6: 5S QH AH 4H 7H QC | 7: AD 9C 6S 7D 7C 5H | 8: 4C 2D 2H 7S JS 6H";
// A table reached from deal 18,862 (deal_solver_benchmark text 18862
// midgame 3): the ordinary rules find no line within the hint's budget and
// the line shown spends a joker; the verdict's larger budget proves that
// no line wins without one. A stronger search may decide it within the
// hint's: then another such table takes its place here.
constexpr const char* kDecidedLater =
    "fc: QC -- 8C 6C | f: 0 1 0 0 | 1: 2D AH JH 5H JD TS | 2: 7S 5S AS 6H 5C 4D | 3: QH 7D 4C"
    " | 4: AC 3S 9D 2C 4H KS QD JC TH 9S 8D | 5: 6D 9C 3D 8H 7C | 6: 2H 7H KH TC 9H 8S"
    " | 7: KD 2S 3C KC TD 6S 5D 4S 3H | 8: QS JS";

struct ClearCase {
    const char* input;
    std::function<void(HintWindowTest&)> give;
};

class HintMarks : public HintWindowTest {
public:
    using HintWindowTest::Click;
    using HintWindowTest::Press;
    using HintWindowTest::PressHint;
    using HintWindowTest::table;
    using HintWindowTest::window;
};

// H marks the card and where it goes, drawn over the table; the next input
// of any kind takes the marks away and leaves the table as it was.
TEST_F(HintMarks, MarkTheMoveUntilTheNextInput)
{
    const ClearCase cases[] = {
        // A key that does nothing else: a key of play would show the
        // keyboard's cursor, and the window would rightly differ.
        {"a key", [](HintWindowTest& t) { static_cast<HintMarks&>(t).Press(QKeyCombination(Qt::Key_B)); }},
        {"a press on the bare table",
         [](HintWindowTest& t) { static_cast<HintMarks&>(t).Click(Qt::LeftButton, {SlotX(6) + 30, RowY(1) + 300}); }},
        {"a command's key", [](HintWindowTest& t) { static_cast<HintMarks&>(t).Press(Qt::CTRL | Qt::Key_M); }},
        {"a command from the menu bar",
         [](HintWindowTest& t) {
             static_cast<HintMarks&>(t).window->mnuMark->trigger();
             QCoreApplication::processEvents();
         }},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.input);
        Lay(kThreeFromHome);
        const QImage before = Grab();
        const std::vector<TableArea> marks = PressHint();
        const std::vector<TableArea> wanted{CardArea(game(), Card("QH")), PlaceArea(game(), FoundationPlace(4))};
        ASSERT_EQ(marks, wanted) << "not the queen of hearts and the hearts' foundation";
        const QImage marked = Grab();
        for (const TableArea& mark : marks)
            EXPECT_GT(Changed(before, marked, mark), 0) << "a mark that cannot be seen";

        c.give(*this);
        EXPECT_TRUE(table().HintMarks().empty()) << "the marks stayed";
        EXPECT_EQ(Grab(), before) << "the marks left something behind";
        EXPECT_TRUE(boxes.empty());
    }
}

// The marks are a frame a player sees at once on a card and on the bare
// cloth, at a small zoom and a large one: every side of each mark shows it.
TEST_F(HintMarks, AreSeenOnCardsAndOnTheClothAtEveryZoom)
{
    for (QSize size : {QSize(700, 500), QSize(1600, 1000)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
        window->resize(size);
        QCoreApplication::processEvents();
        Lay(kKingOnTwo);
        const QImage before = Grab();
        const std::vector<TableArea> marks = PressHint();
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0], CardArea(game(), Card("KH")));
        EXPECT_EQ(marks[1], PlaceArea(game(), ColumnPlace(3))) << "not the empty column";
        const QImage marked = Grab();
        for (const TableArea& mark : marks) {
            // Each side's strip, a tenth of the mark deep.
            const int dx = mark.width / 10;
            const int dy = mark.height / 10;
            const TableArea sides[] = {{mark.x, mark.y, mark.width, dy},
                                       {mark.x, mark.Bottom() - dy, mark.width, dy},
                                       {mark.x, mark.y, dx, mark.height},
                                       {mark.Right() - dx, mark.y, dx, mark.height}};
            for (const TableArea& side : sides) {
                const QRect r = window->surface().DeviceRect(QRect(side.x, side.y, side.width, side.height));
                EXPECT_GE(Changed(before, marked, side), r.width() * r.height() / 4)
                    << "a side of the mark at " << mark.x << "," << mark.y << " barely shows";
            }
        }
        Press(QKeyCombination(Qt::Key_Space));
    }
}

// The index of a card as the window shows it, in device pixels: the ink of
// the card's own face in the strip every card shows, covered or not, left of
// where its pips and pictures begin, and a device pixel round it. Found from
// the art, so that an index drawn larger is compared whole.
QRect IndexPixels(Cards& window, int card)
{
    const qreal scale = window.surface().Scale();
    const QImage face = RenderCardFace(card, scale).convertToFormat(QImage::Format_ARGB32);
    QRect ink;
    for (int y = qCeil(1.5 * scale); y < qFloor(kStackStep * scale); ++y) {
        for (int x = qCeil(1.5 * scale); x < qFloor(46 * scale); ++x) {
            const QRgb pixel = face.pixel(x, y);
            if (qAlpha(pixel) > 0 && (qRed(pixel) < 250 || qGreen(pixel) < 250 || qBlue(pixel) < 250))
                ink |= QRect(x, y, 1, 1);
        }
    }
    const CardLibrary& lib = window.cardlib();
    const QPoint at = window.surface().DevicePoint(QPoint(lib.GetCardX(card), lib.GetCardY(card)));
    return ink.translated(at).adjusted(-1, -1, 1, 1);
}

// The marked card says what it is: its rank and suit, a run's every card's
// and the destination card's, and the jokers' word, are the same pixels with
// the marks as without, at a small zoom and a large one and at both device
// pixel ratios (the test runs again at a ratio of two).
TEST_F(HintMarks, LeaveTheMarkedCardsIndexesAsTheyWere)
{
    if (!AtRatioTwo())
        RunAtRatioTwo(QStringLiteral("HintMarks.LeaveTheMarkedCardsIndexesAsTheyWere"), QSize(3840, 2160));
    using MarkOf = TableArea (*)(const Game&, int);
    using Marking = std::function<std::vector<TableArea>(HintMarks&)>;
    const Marking hint = [](HintMarks& t) { return t.PressHint(); };
    // An arrow from a column's card up and far to the left, to the first
    // free cell, as no hint on a table this small would give: laid by hand.
    const Marking upToTheLeft = [](HintMarks& t) {
        t.table().SetHintMarks({CardArea(t.game(), Card("6D")), PlaceArea(t.game(), FreeCellPlace(1))});
        return t.table().HintMarks();
    };
    struct IndexCase {
        const char* move;
        const char* position;
        std::vector<Qt::Key> keysFirst;
        Marking marking;
        MarkOf mark;                    // the first mark, of the first card
        std::vector<const char*> cards; // whose indexes must show
    };
    const IndexCase cases[] = {
        {"a card onto the jack on its foundation", kThreeFromHome, {}, hint, CardArea, {"QH", "JH"}},
        {"a ten, the widest index, home onto the nine", "f: 13 13 13 9 | 1: KH QH JH TH", {}, hint, CardArea,
         {"TH", "9H"}},
        {"a king to an empty column", kKingOnTwo, {}, hint, CardArea, {"KH"}},
        {"a joker to take", kClubsReversed, {}, hint, JokerArea, {"J1"}},
        // J takes the joker, and the next step is the run's.
        {"a run onto a king, from its head", kClubsReversed, {Qt::Key_J}, hint, RunArea,
         {"8C", "7C", "6C", "5C", "4C", "3C", "KC"}},
        {"an arrow that leaves across the card's index", "5: 9C 8H 7S 6D", {}, upToTheLeft, CardArea, {"6D"}},
    };
    for (QSize size : {QSize(700, 500), QSize(1024, 700), QSize(1600, 1000), QSize(1920, 1040)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height() << " at a ratio of "
                                          << table().devicePixelRatioF());
        window->resize(size);
        QCoreApplication::processEvents();
        for (const IndexCase& c : cases) {
            SCOPED_TRACE(c.move);
            Lay(c.position);
            for (Qt::Key key : c.keysFirst)
                Press(QKeyCombination(key));
            const QImage before = Grab();
            const std::vector<TableArea> marks = c.marking(*this);
            ASSERT_FALSE(marks.empty());
            const QImage marked = Grab();
            ASSERT_EQ(marks[0], c.mark(game(), Card(c.cards[0]))) << "not the mark the case is about";
            ASSERT_GT(Changed(before, marked, marks[0]), 0) << "no mark to see";
            for (const char* card : c.cards) {
                const QRect index = IndexPixels(*window, Card(card));
                ASSERT_TRUE(before.rect().contains(index));
                int hidden = 0;
                for (int y = index.top(); y <= index.bottom(); ++y)
                    for (int x = index.left(); x <= index.right(); ++x)
                        hidden += before.pixel(x, y) != marked.pixel(x, y) ? 1 : 0;
                EXPECT_EQ(hidden, 0) << "the marks change " << hidden << " of the " << index.width() * index.height()
                                     << " device pixels of " << card << "'s index";
            }
            Press(QKeyCombination(Qt::Key_B));
        }
    }
}

// Which way the move goes reads without colour: the card's frame is whole,
// the destination's dashed, and an arrow crosses the cloth between them.
TEST_F(HintMarks, ShowWhichWayTheMoveGoes)
{
    window->resize(1600, 1000);
    QCoreApplication::processEvents();
    Lay(kKingOnTwo);
    const QImage before = Grab();
    const std::vector<TableArea> marks = PressHint();
    ASSERT_EQ(marks.size(), 2u);
    const QImage marked = Grab();
    // Along the middle of each frame's bottom band (the top one steps round
    // the card's index): how often it turns from band to no band.
    auto breaks = [&](const TableArea& mark) {
        const QRect r = table().ToWidget(QRect(mark.x, mark.y, mark.width, mark.height));
        const int y = r.bottom() - 1 - std::max(3, qRound(4 * table().Zoom())) / 2;
        int turns = 0;
        bool was = true;
        for (int x = r.left() + r.width() / 8; x < r.right() - r.width() / 8; ++x) {
            const QColor c = marked.pixelColor(x, y);
            const bool band = c.red() > 200 && c.green() > 130 && c.green() < 220 && c.blue() < 90;
            turns += band != was ? 1 : 0;
            was = band;
        }
        return turns;
    };
    EXPECT_EQ(breaks(marks[0]), 0) << "the card's frame is broken";
    EXPECT_GE(breaks(marks[1]), 2) << "the destination's frame is not dashed";

    // Halfway between the two, over the cloth that neither frame covers.
    const QRect from = table().ToWidget(QRect(marks[0].x, marks[0].y, marks[0].width, marks[0].height));
    const QRect to = table().ToWidget(QRect(marks[1].x, marks[1].y, marks[1].width, marks[1].height));
    const QPoint start(from.center().x(), from.top() + std::min(from.height() / 2, qRound(24 * table().Zoom())));
    const QPoint middle = (start + to.center()) / 2;
    ASSERT_FALSE(from.contains(middle) || to.contains(middle)) << "the case has no cloth between the marks";
    EXPECT_NE(marked.pixel(middle), before.pixel(middle)) << "no arrow between the card and its destination";

    Press(QKeyCombination(Qt::Key_B));
    EXPECT_EQ(Grab(), before) << "the arrow left something behind";
}

// The marks stay while the keyboard's cursor moves: H takes the cursor to
// the marked card, the arrows take it elsewhere, and Enter there plays that
// card as ever; on the marked card Enter makes the marked move.
TEST_F(HintMarks, StayWhileTheCursorMovesAndEnterFollowsThem)
{
    Lay(kThreeFromHome);
    Press(QKeyCombination(Qt::Key_Down)); // the cursor shows, on KS
    ASSERT_EQ(table().Keys()->CursorCard(), Card("KS"));
    ASSERT_EQ(PressHint().size(), 2u);
    EXPECT_EQ(table().Keys()->CursorCard(), Card("QH")) << "the cursor is not on the marked card";
    Press(QKeyCombination(Qt::Key_Left));
    EXPECT_EQ(table().Keys()->CursorCard(), Card("KS"));
    EXPECT_EQ(table().HintMarks().size(), 2u) << "moving the cursor took the marks away";
    Press(QKeyCombination(Qt::Key_2));
    Press(QKeyCombination(Qt::Key_Tab));
    Press(QKeyCombination(Qt::Key_Tab));
    EXPECT_EQ(table().HintMarks().size(), 2u) << "a digit or Tab took the marks away";
    Press(QKeyCombination(Qt::Key_1));
    Press(QKeyCombination(Qt::Key_Return)); // KS, home by its own right-click
    EXPECT_EQ(game().table().Foundation(1, 3), 13) << "Enter away from the marks did not play the card under the cursor";
    EXPECT_TRUE(table().HintMarks().empty()) << "the marks outlived the move";

    ASSERT_EQ(PressHint().size(), 2u);
    EXPECT_EQ(table().Keys()->CursorCard(), Card("QH"));
    Press(QKeyCombination(Qt::Key_Return));
    EXPECT_EQ(game().table().WhereIs(Card("QH")), FoundationPlace(4)) << "Enter did not make the marked move";
    EXPECT_TRUE(boxes.empty());
}

// H pressed while the rules are read marks the move on the table and hands
// the table the keyboard, so that Enter makes the move, as it does after H
// on the table; the rules stay open.
TEST_F(HintMarks, HWhileTheRulesAreReadHandsTheTableTheKeys)
{
    Lay(kThreeFromHome);
    HelpAbout& help = ReadTheRules(*window);
    QTest::keyClick(help.windowHandle(), Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !table().HintMarks().empty() || !boxes.empty(); }, 5000))
        << "H in the rules showed nothing";
    ASSERT_EQ(table().HintMarks().size(), 2u);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); })) << "the rules kept the keyboard";
    EXPECT_TRUE(table().hasFocus());
    EXPECT_TRUE(help.isVisible()) << "H closed the rules";

    // To whichever window has the keyboard now.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(game().table().WhereIs(Card("QH")), FoundationPlace(4)) << "Enter did not make the marked move";
    EXPECT_EQ(window->helpAbout(), &help) << "Enter closed the rules instead";
    EXPECT_TRUE(boxes.empty());
}

// A player following the hint by keys alone wins a published deal with two
// keys a move, H and Enter, from a table where the cursor was never shown.
TEST_F(HintWindowTest, HAndEnterWinAPublishedDealTwoKeysAMove)
{
    bool celebrated = false;
    windows.onDoEvents = [&] {
        if (window->celebration().FinaleRunning() == kSet) {
            celebrated = true;
            window->celebration().End();
        }
    };
    LayOnWindow(*window, PublishedDealOne());
    QCoreApplication::processEvents();
    int keys = 0;
    while (!celebrated) {
        ASSERT_LT(keys, 600) << "no win after " << keys << " keys";
        ASSERT_FALSE(PressHint().empty()) << (boxes.empty() ? "no marks" : boxes.front());
        Press(QKeyCombination(Qt::Key_Return));
        keys += 2;
    }
    for (int f = 1; f <= 4; ++f)
        EXPECT_EQ(game().table().Foundation(1, f), 13);
    EXPECT_EQ(keys, 2 * game().journal().MovesInJournal()) << "not two keys a move";
    EXPECT_TRUE(boxes.empty());
}

// A table whose search takes hundreds of milliseconds of work before it
// answers. The window answers the player meanwhile, and the Hint pressed
// before the answer is shown when it arrives.
TEST_F(HintWindowTest, TheWindowAnswersWhileTheSearchRuns)
{
    Lay(kLongSearch);
    Press(QKeyCombination(Qt::Key_H));
    EXPECT_TRUE(boxes.empty()) << "the search answered at once";
    Press(Qt::CTRL | Qt::Key_M);
    EXPECT_EQ(window->statusLine().Text().toStdString(), "Moves: 0    Marks: 1 of 5") << "the key waited";
    EXPECT_TRUE(boxes.empty()) << "the key's effect came only after the answer";
    ASSERT_TRUE(window->hint().Searching()) << "the search ended before the key's effect could be seen";

    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->hint().Searching(); }, 10000));
    QCoreApplication::processEvents();
    // The marks of the line found; on a build too slow to find it within
    // the hint's 700 ms (the sanitizers'), the box that says none was.
    const bool answered = table().HintMarks().empty() ? boxes == std::vector<std::string>{"No hint found"}
                                                      : boxes.empty();
    EXPECT_TRUE(answered) << "the Hint pressed before the answer";
}

// Closing the window in the middle of a search stops it and waits for its
// thread; an outcome it had already posted never reaches the window that is
// gone (a sanitizer run sees any that did).
TEST_F(HintWindowTest, TheWindowGoesWhileTheSearchRuns)
{
    Lay(kLongSearch);
    Press(QKeyCombination(Qt::Key_H));
    ASSERT_TRUE(window->hint().Searching());
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.empty()) << "the Hint answered for a window that is gone";
}

// After each change the status line's right end says what the search
// found, and a table that moved on drops what was said of the one before.
TEST_F(HintWindowTest, TheVerdictFollowsTheTable)
{
    auto verdict = [this] {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->hint().Searching(); }, 5000));
        QCoreApplication::processEvents();
        const QString line = window->statusLine().Text();
        const QString moves = QStringLiteral("Moves: 0    Marks: 0 of 5");
        return line.startsWith(moves) ? line.mid(moves.size()).trimmed().toStdString() : line.toStdString();
    };
    Lay(kThreeFromHome);
    EXPECT_EQ(verdict(), "Can still be won");
    Lay("fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 3C 4C 5C 6C 7C 8C | 2: KC");
    EXPECT_EQ(verdict(), "Cannot be won");
    Lay("fc: 3H 4H 5H 6H | f: 13 13 13 1 | 1: 2H QH | 2: KH JH TH 9H 8H 7H");
    EXPECT_EQ(verdict(), "Can be won with a joker");
    Lay(kDecidedLater);
    EXPECT_EQ(verdict(), "Searching…") << "while the verdict's search goes on";
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->hint().Deciding(); }, 30000));
    EXPECT_EQ(verdict(), "Can be won with a joker");
}

// A player who cannot see the line's far end hears its verdict when it
// says something new: a deal found lost, or saved by a joker, and winnable
// again after an undo. A deal that can still be won, as most can, and the
// search on its way to a verdict, go unsaid.
TEST_F(HintWindowTest, TheVerdictIsToldWhenItSaysSomethingNew)
{
    TableSpeech& speech = *TableSpeech::Of(&table());
    const auto told = [&] {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->hint().Searching(); }, 5000));
        QCoreApplication::processEvents();
        return speech.LastSaid().toStdString();
    };
    struct Case {
        const char* position;
        const char* told; // the verdict said once it is known, "" for none
    };
    const Case cases[] = {
        {kThreeFromHome, ""},
        {"fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 3C 4C 5C 6C 7C 8C | 2: KC", "Cannot be won"},
        {"fc: 3H 4H 5H 6H | f: 13 13 13 1 | 1: 2H QH | 2: KH JH TH 9H 8H 7H", "Can be won with a joker"},
        {kThreeFromHome, "Can still be won"},
        // The same verdict again is nothing new.
        {"f: 13 13 13 11 | 1: QH | 2: KH", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Lay(c.position);
        // Whatever laying the table said comes first; a verdict would follow.
        const std::string laid = speech.LastSaid().toStdString();
        EXPECT_EQ(told(), *c.told != 0 ? c.told : laid);
    }
}

} // namespace
} // namespace quorvel::testing
