#include "shell/KeyboardPlay.h"
#include "shell/qt/HintControl.h"
#include "shell/qt/StatusLine.h"
#include "shell/qt/TableAccessible.h"
#include "shell/qt/TableWidget.h"
#include "support/Positions.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// The real window played by keys through Qt's own event path, its table's
// accessible objects read as a screen reader reads them: the focused child
// and the notification that says what happened. (The offscreen platform has no accessibility bridge,
// so the events themselves are heard by check_screen_reader.sh, on the
// accessibility bus.)
class TableAccessibleWindowTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << "keys would not reach the window";
        Lay(Complete(Position::Parse("fc: QD | f: 5H | 1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: KS AC | 5:"), 6));
        window->table().NotePlayed();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(&window->table()); }
    // The name of the table's focused child, empty when none is.
    std::string Focused()
    {
        QAccessibleInterface* focus = Table()->focusChild();
        if (focus == nullptr)
            return "";
        EXPECT_TRUE(focus->state().focused) << "the focused child does not say so";
        return focus->text(QAccessible::Name).toStdString();
    }
    // The last sentence said: the name of the table's notification, its
    // last child.
    std::string Said()
    {
        QAccessibleInterface* said = Table()->child(Table()->childCount() - 1);
        EXPECT_EQ(said->role(), QAccessible::Notification);
        return said->text(QAccessible::Name).toStdString();
    }
};

struct Walk {
    Qt::Key key;
    const char* focused;
};

TEST_F(TableAccessibleWindowTest, EachMoveOfTheCursorFocusesThePlaceOrCardItReachesByName)
{
    const Walk walk[] = {
        {Qt::Key_Down, "Nine of diamonds, column 1, top card"},
        {Qt::Key_Up, "Ten of spades, column 1, under 1 card"},
        {Qt::Key_Up, "Free cell 1, queen of diamonds"},
        {Qt::Key_Right, "Free cell 2, empty"},
        {Qt::Key_Down, "Eight of clubs, column 2, top card"},
        {Qt::Key_5, "Column 5, empty"},
        {Qt::Key_Tab, "Foundation, clubs, empty"},
        {Qt::Key_Right, "Foundation, diamonds, empty"},
        {Qt::Key_Right, "Foundation, spades, empty"},
        {Qt::Key_Right, "Foundation, hearts, up to five"},
        {Qt::Key_3, "Six of clubs, column 3, top card"},
        {Qt::Key_Up, "Seven of hearts, column 3, under 1 card"},
    };
    for (const Walk& step : walk) {
        SCOPED_TRACE(step.focused);
        Key(step.key);
        EXPECT_EQ(Focused(), step.focused);
    }
    // The mouse takes the cursor away: the table itself has the focus.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(2, window->table().y() + 2));
    EXPECT_EQ(Focused(), "");
}

// The reader lists the sixteen places in the order the keys walk them: the
// top row left to right, then the columns. Walked here along the top row and
// back along the columns, each step focuses the next place in the list (or
// the top card of a column, which that column holds).
TEST_F(TableAccessibleWindowTest, TheReaderListsThePlacesInTheOrderTheKeysWalkThem)
{
    struct Step {
        Qt::Key key;
        int place; // the place's index among the table's children
    };
    std::vector<Step> walk{{Qt::Key_1, 8}, {Qt::Key_Tab, 0}};
    for (int slot = 1; slot < 8; ++slot)
        walk.push_back({Qt::Key_Right, slot});
    walk.push_back({Qt::Key_Tab, 15});
    for (int column = 14; column >= 8; --column)
        walk.push_back({Qt::Key_Left, column});
    for (const Step& step : walk) {
        SCOPED_TRACE(::testing::Message() << "place " << step.place);
        Key(step.key);
        QAccessibleInterface* focus = Table()->focusChild();
        ASSERT_NE(focus, nullptr) << "nothing has the focus";
        QAccessibleInterface* place = Table()->child(step.place);
        EXPECT_TRUE(focus == place || focus->parent() == place)
            << "the keys reached " << focus->text(QAccessible::Name).toStdString() << ", the reader lists "
            << place->text(QAccessible::Name).toStdString();
    }
}

TEST_F(TableAccessibleWindowTest, MovesUndoRefusalsAndThePickUpAreSaidOnTheFocusedObject)
{
    Key(Qt::Key_4);
    Key(Qt::Key_Return);
    EXPECT_EQ(Said(), "Ace of clubs to the foundation");
    EXPECT_EQ(Focused(), "King of spades, column 4, top card");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Said(), "Undone: ace of clubs back to the king of spades in column 4");

    Key(Qt::Key_1);
    Key(Qt::Key_Space);
    EXPECT_EQ(Said(), "Nine of diamonds picked up");
    QAccessibleInterface* table = Table();
    QAccessibleInterface* column1 = table->child(8);
    ASSERT_EQ(column1->childCount(), 2);
    EXPECT_TRUE(column1->child(1)->state().selected) << "the carried card";
    EXPECT_FALSE(column1->child(0)->state().selected);
    Key(Qt::Key_3);
    EXPECT_EQ(Said(), "Nine of diamonds cannot go on column 3");
    EXPECT_FALSE(column1->child(1)->state().selected);

    Key(Qt::Key_Space);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Said(), "Put back");

    // The cursor stayed on column 3, where the drop was refused.
    EXPECT_EQ(Focused(), "Six of clubs, column 3, top card");
    Key(Qt::Key_1);
    Key(Qt::Key_Up);
    Key(Qt::Key_Return);
    EXPECT_EQ(Said(), "Ten of spades cannot move");

    Key(Qt::Key_J);
    EXPECT_EQ(Said(), "Joker 1 taken");
    EXPECT_EQ(table->child(16)->text(QAccessible::Name).toStdString(), "Joker 1, in hand");
    EXPECT_EQ(table->child(17)->text(QAccessible::Name).toStdString(), "Joker 2, on the table");
}

TEST_F(TableAccessibleWindowTest, TheHintIsSaidOnceItsMarksShow)
{
    Lay(Complete(Position::Parse("f: KC KD KS JH | 1: QH | 2: KH")));
    window->table().NotePlayed();
    Key(Qt::Key_2);
    Key(Qt::Key_H);
    for (int waited = 0; Said().rfind("Hint", 0) != 0 && waited < 100; ++waited)
        QTest::qWait(50);
    EXPECT_EQ(Said(), "Hint: queen of hearts to the foundation");
    EXPECT_EQ(Focused(), "Queen of hearts, column 1, top card");
    // Reading the table changes nothing: Enter still makes the hinted move.
    Key(Qt::Key_C);
    Key(Qt::Key_S);
    Key(Qt::Key_T);
    EXPECT_FALSE(window->table().HintMarks().empty()) << "a reading key took the hint's marks away";
    Key(Qt::Key_Return);
    EXPECT_EQ(Said(), "Queen of hearts to the foundation");
}

// Keys and commands as the player presses them, each answered in words
// even where the table shows no change: the reading keys, an arrow at the
// edge, Undo Mark with no mark, Redeal of a deal not yet touched; and a move
// Redo would have made, made by Enter, is a move, not "Redone".
TEST_F(TableAccessibleWindowTest, EveryKeyAndCommandAnswersAndTheReadingKeysReadTheTable)
{
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* heard; // null: not looked at
    };
    const Press presses[] = {
        {Qt::Key_3, {}, "Six of clubs, column 3, top card"},
        {Qt::Key_C, {}, "Column 3: five of spades, seven of hearts, six of clubs on top"},
        {Qt::Key_T, {}, "Free cells: queen of diamonds, empty, empty, empty. "
                        "Foundations: clubs empty, diamonds empty, spades empty, hearts up to five"},
        {Qt::Key_Tab, {}, "Free cell 3, empty"},
        // On a slot, the column below it.
        {Qt::Key_C, {}, "Column 3: five of spades, seven of hearts, six of clubs on top"},
        {Qt::Key_Up, {}, "Nothing further up"},
        {Qt::Key_1, {}, "Nine of diamonds, column 1, top card"},
        {Qt::Key_Left, {}, "Nothing further left"},
        {Qt::Key_U, Qt::ControlModifier, "No mark to go back to"},
        {Qt::Key_4, {}, "Ace of clubs, column 4, top card"},
        {Qt::Key_Return, {}, "Ace of clubs to the foundation"},
        {Qt::Key_Z, Qt::ControlModifier, "Undone: ace of clubs back to the king of spades in column 4"},
        {Qt::Key_4, {}, "Ace of clubs, column 4, top card"},
        {Qt::Key_Return, {}, "Ace of clubs to the foundation"},
        {Qt::Key_M, Qt::ControlModifier, "Position marked: mark 1 of 5"},
        // The deal laid again; its verdict, if new, is said after.
        {Qt::Key_R, Qt::ControlModifier, nullptr},
        {Qt::Key_R, Qt::ControlModifier, "Deal again"},
    };
    // Each sentence is said by a notification made anew.
    const auto notification = [this] { return QAccessible::uniqueId(Table()->child(Table()->childCount() - 1)); };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.heard != nullptr ? p.heard : "");
        // What the search says of the table comes before the next key.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->hint().Searching(); }, 5000));
        QCoreApplication::processEvents();
        const QAccessible::Id before = notification();
        Key(p.key, p.modifiers);
        // A key that only moves the cursor is heard as the focus, the rest
        // as a sentence.
        if (p.heard != nullptr) {
            EXPECT_EQ(notification() != before ? Said() : Focused(), p.heard);
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->hint().Searching(); }, 5000));
    QCoreApplication::processEvents();
    Key(Qt::Key_S);
    EXPECT_EQ(Said(), "0 moves, 0 of 5 marks. " + window->statusLine().Verdict().toStdString())
        << "the status line and its verdict";
}

// A command's key (H, Ctrl+Z) reaches the table as its own press, which a
// screen reader hears and stops speaking at, and still does what its item
// does; Qt takes a menu's shortcut before any widget sees the press.
TEST_F(TableAccessibleWindowTest, ACommandsKeyIsTheTablesOwnPress)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* said;
    };
    const Case cases[] = {
        {Qt::Key_Return, {}, "Ace of clubs to the foundation"},
        {Qt::Key_Z, Qt::ControlModifier, "Undone: ace of clubs back to the king of spades"},
        {Qt::Key_H, {}, "Hint: "},
    };
    Key(Qt::Key_4);
    struct Presses final : QObject {
        std::vector<int> keys;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                keys.push_back(static_cast<QKeyEvent*>(event)->key());
            return false;
        }
    } presses;
    window->table().installEventFilter(&presses);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        presses.keys.clear();
        Key(c.key, c.modifiers);
        EXPECT_EQ(std::count(presses.keys.begin(), presses.keys.end(), c.key), 1) << "the table never heard the press";
        for (int waited = 0; Said().rfind(c.said, 0) != 0 && waited < 100; ++waited)
            QTest::qWait(50);
        EXPECT_EQ(Said().rfind(c.said, 0), 0u) << Said();
    }
    window->table().removeEventFilter(&presses);
}

// An object the reader was told of and the next input replaced still
// answers, with what it was told for, for a reader that lags behind the
// events; replaced many times over, it goes.
TEST_F(TableAccessibleWindowTest, AReplacedObjectAnswersForAWhileThenGoes)
{
    Key(Qt::Key_4);
    const QAccessible::Id card = QAccessible::uniqueId(Table()->focusChild());
    Key(Qt::Key_Return);

    const QAccessible::Id sentence = QAccessible::uniqueId(Table()->child(Table()->childCount() - 1));
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_4);
    ASSERT_EQ(Focused(), "Ace of clubs, column 4, top card");
    ASSERT_NE(QAccessible::uniqueId(Table()->focusChild()), card) << "the card's object was not replaced";
    ASSERT_NE(QAccessible::uniqueId(Table()->child(Table()->childCount() - 1)), sentence)
        << "the sentence's object was not replaced";

    QAccessibleInterface* lateSentence = QAccessible::accessibleInterface(sentence);
    ASSERT_NE(lateSentence, nullptr) << "the sentence's object went at once";
    EXPECT_EQ(lateSentence->text(QAccessible::Name).toStdString(), "Ace of clubs to the foundation");
    QAccessibleInterface* lateCard = QAccessible::accessibleInterface(card);
    ASSERT_NE(lateCard, nullptr) << "the card's object went at once";
    EXPECT_EQ(lateCard->text(QAccessible::Name).toStdString(), "Ace of clubs, column 4, top card");

    for (int i = 0; i < 300; ++i)
        Key(i % 2 == 0 ? Qt::Key_1 : Qt::Key_4);
    EXPECT_EQ(QAccessible::accessibleInterface(card), nullptr) << "replaced objects are kept for ever";
}

} // namespace
} // namespace quorvel::testing
