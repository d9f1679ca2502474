#include "shell/KeysText.h"
#include "shell/qt/Cards.h"
#include "shell/qt/HelpAbout.h"
#include "shell/qt/StatusLine.h"
#include "shell/qt/TableWidget.h"
#include "support/Positions.h"
#include "support/ScriptedRandom.h"
#include "support/WindowFixture.h"
#include "table/Game.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// What a command leaves behind, from a table that was dealt, marked, and
// then played one move on.
enum class Outcome { TakenBack, MadeAgain, DealtAnew, DealtAgain, Marked, BackToMark, RulesShown };

struct KeyCase {
    const char* keys;
    std::vector<QKeyCombination> presses; // in turn, each to whatever has the keyboard
    Outcome outcome;
};

// The player's keys: each runs its menu command. Alt and a letter chooses
// an item of the bar, or opens Help, whose items then answer to a letter.
const KeyCase kKeys[] = {
    {"Ctrl+Z", {Qt::CTRL | Qt::Key_Z}, Outcome::TakenBack},
    {"Alt+U", {Qt::ALT | Qt::Key_U}, Outcome::TakenBack},
    {"Alt+U, Alt+E", {Qt::ALT | Qt::Key_U, Qt::ALT | Qt::Key_E}, Outcome::MadeAgain},
    {"Ctrl+N", {Qt::CTRL | Qt::Key_N}, Outcome::DealtAnew},
    {"F2", {QKeyCombination(Qt::Key_F2)}, Outcome::DealtAnew},
    {"Alt+D", {Qt::ALT | Qt::Key_D}, Outcome::DealtAnew},
    {"Ctrl+R", {Qt::CTRL | Qt::Key_R}, Outcome::DealtAgain},
    {"Alt+R", {Qt::ALT | Qt::Key_R}, Outcome::DealtAgain},
    {"Ctrl+M", {Qt::CTRL | Qt::Key_M}, Outcome::Marked},
    {"Alt+M", {Qt::ALT | Qt::Key_M}, Outcome::Marked},
    {"Ctrl+U", {Qt::CTRL | Qt::Key_U}, Outcome::BackToMark},
    {"Alt+K", {Qt::ALT | Qt::Key_K}, Outcome::BackToMark},
    {"F1", {QKeyCombination(Qt::Key_F1)}, Outcome::RulesShown},
    {"Alt+H, H", {Qt::ALT | Qt::Key_H, QKeyCombination(Qt::Key_H)}, Outcome::RulesShown},
};

// The keyboard goes to an open menu first, as it does on a desktop.
void Press(QWidget& window, QKeyCombination key)
{
    QWidget* receiver = QApplication::activePopupWidget();
    QTest::keyClick(receiver != nullptr ? receiver : &window, key.key(), key.keyboardModifiers());
}

// The real window on a dealt table, its shuffles counted.
class KeysWindow {
public:
    KeysWindow()
        : window(nullptr, nullptr, &random)
    {
        window.resize(1024, 700);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Keys reach only the active window; on an X server with no window
        // manager nothing activates it but this.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        dealt = PositionOf(game());
        deck = Deck();
        shuffles = random.randomized;
    }

    Game& game() { return window.game(); }

    std::vector<int> Deck()
    {
        std::vector<int> deck;
        for (int i = 1; i <= 52; ++i)
            deck.push_back(game().table().Deck(i));
        return deck;
    }

    // A right-click on the first column's last card always moves it: to a
    // foundation, another column, or else the first free cell.
    void PlayOneMove()
    {
        Game& g = game();
        const int card = g.table().Tableau(g.table().ColumnHeight(1), 1);
        const QPoint on(window.cardlib().GetCardX(card) + 35, window.cardlib().GetCardY(card) + 48);
        QTest::mouseClick(&window.table(), Qt::RightButton, {}, window.table().ToWidget(on));
    }

    ScriptedRandom random;
    Cards window;
    Position dealt;
    std::vector<int> deck;
    int shuffles = 0;
};

// What a key's command left on the table that was dealt, marked, and played
// one move on (moved).
void ExpectOutcome(KeysWindow& t, Outcome outcome, const std::string& moved)
{
    Game& g = t.game();
    switch (outcome) {
    case Outcome::TakenBack:
        EXPECT_EQ(Describe(g), Describe(t.dealt)) << "the move was not taken back";
        EXPECT_EQ(g.journal().UndoCount(), 0);
        EXPECT_EQ(g.journal().Marks(1), 1) << "UnDo spent the mark";
        break;
    case Outcome::MadeAgain:
        EXPECT_EQ(Describe(g), moved) << "the move taken back was not made again";
        EXPECT_EQ(g.journal().UndoCount(), 1);
        EXPECT_EQ(g.journal().Marks(1), 1);
        break;
    case Outcome::DealtAnew:
        EXPECT_EQ(t.random.randomized, t.shuffles + 1) << "no new shuffle";
        EXPECT_EQ(Describe(g), Describe(DealtFrom(g)));
        EXPECT_EQ(g.journal().UndoCount(), 0);
        EXPECT_EQ(g.journal().Marks(1), 0);
        break;
    case Outcome::DealtAgain:
        EXPECT_EQ(t.random.randomized, t.shuffles) << "the hand was shuffled";
        EXPECT_EQ(t.Deck(), t.deck);
        EXPECT_EQ(Describe(g), Describe(t.dealt)) << "not the same hand laid out again";
        EXPECT_EQ(g.journal().UndoCount(), 0);
        EXPECT_EQ(g.journal().Marks(1), 0);
        break;
    case Outcome::Marked:
        EXPECT_EQ(g.journal().Marks(2), 2) << "no mark after the move";
        EXPECT_EQ(Describe(g), moved);
        break;
    case Outcome::BackToMark:
        EXPECT_EQ(Describe(g), Describe(t.dealt)) << "not back at the mark";
        EXPECT_EQ(g.journal().UndoCount(), 0);
        EXPECT_EQ(g.journal().Marks(1), -1) << "the mark was not spent";
        break;
    case Outcome::RulesShown:
        ASSERT_NE(t.window.helpAbout(), nullptr) << "no help window";
        EXPECT_TRUE(t.window.helpAbout()->isVisible());
        EXPECT_TRUE(t.window.helpAbout()->Frame1->isVisible()) << "the help shows no rules";
        EXPECT_EQ(Describe(g), moved);
        break;
    }
}

bool PressesAlt(const KeyCase& c)
{
    return std::any_of(c.presses.begin(), c.presses.end(),
                       [](QKeyCombination key) { return (key.keyboardModifiers() & Qt::AltModifier) != 0; });
}

TEST(Keys, EachKeyRunsItsMenuCommand)
{
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.keys);
        KeysWindow t;
        t.window.mnuMark->trigger();
        t.PlayOneMove();
        ASSERT_EQ(t.game().journal().UndoCount(), 1) << "the right-click made no move";
        const std::string moved = Describe(t.game());

        for (QKeyCombination key : c.presses)
            Press(t.window, key);

        ExpectOutcome(t, c.outcome, moved);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu was left open";
    }
}

// The commands' keys work while the rules are read, each doing just what it
// does from the table's window, and the rules stay open. The Alt letters
// open the table window's menus and belong to it.
TEST(Keys, TheCommandsKeysWorkWhileTheRulesAreRead)
{
    for (const KeyCase& c : kKeys) {
        if (PressesAlt(c))
            continue;
        SCOPED_TRACE(c.keys);
        KeysWindow t;
        t.window.mnuMark->trigger();
        t.PlayOneMove();
        ASSERT_EQ(t.game().journal().UndoCount(), 1) << "the right-click made no move";
        const std::string moved = Describe(t.game());
        HelpAbout& help = ReadTheRules(t.window);

        // Through the window system, as the player presses them.
        for (QKeyCombination key : c.presses)
            QTest::keyClick(help.windowHandle(), key.key(), key.keyboardModifiers());

        ExpectOutcome(t, c.outcome, moved);
        EXPECT_EQ(t.window.helpAbout(), &help) << "the key closed the rules";
        EXPECT_TRUE(help.isVisible());
    }
}

// Both Redo keys, pressed as the player presses them (through the window
// system), make again the move Ctrl+Z took back, and the status line counts
// it again.
TEST(Keys, RedoKeysMakeAgainWhatCtrlZTookBack)
{
    const QKeyCombination redoKeys[] = {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y};
    KeysWindow t;
    Game& g = t.game();
    t.PlayOneMove();
    ASSERT_EQ(g.journal().UndoCount(), 1) << "the right-click made no move";
    const std::string moved = Describe(g);
    QWindow* handle = t.window.windowHandle();
    // The status line's move count, as "Moves: 1".
    const auto moves = [&t] { return t.window.statusLine().Text().section(QLatin1Char(' '), 0, 1).toStdString(); };
    for (QKeyCombination redo : redoKeys) {
        SCOPED_TRACE(QKeySequence(redo).toString().toStdString());
        QTest::keyClick(handle, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(Describe(g), Describe(t.dealt)) << "Ctrl+Z took nothing back";
        EXPECT_EQ(moves(), "Moves: 0");

        QTest::keyClick(handle, redo.key(), redo.keyboardModifiers());

        EXPECT_EQ(Describe(g), moved) << "the move was not made again";
        EXPECT_EQ(g.journal().UndoCount(), 1);
        EXPECT_EQ(moves(), "Moves: 1") << "the status line was not brought up to date";
    }
}

// From the table's window, and Ctrl+Q from the rules as well.
TEST(Keys, ExitKeysEndTheProcessAtOnceWithStatusZero)
{
    struct ExitCase {
        std::vector<QKeyCombination> presses;
        bool fromTheRules;
    };
    const ExitCase exits[] = {
        {{Qt::CTRL | Qt::Key_Q}, false}, {{Qt::ALT | Qt::Key_X}, false}, {{Qt::CTRL | Qt::Key_Q}, true}};
    for (const ExitCase& c : exits) {
        EXPECT_EXIT(
            {
                KeysWindow t;
                if (c.fromTheRules) {
                    HelpAbout& help = ReadTheRules(t.window);
                    for (QKeyCombination key : c.presses)
                        QTest::keyClick(help.windowHandle(), key.key(), key.keyboardModifiers());
                } else {
                    for (QKeyCombination key : c.presses)
                        Press(t.window, key);
                }
                // Still running: the key did nothing.
                std::_Exit(3);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// Every key the help names beside a command is one the window really has
// for that command.
TEST(Keys, TheHelpNamesOnlyKeysThatWork)
{
    KeysWindow t;
    const QString keys = QString::fromStdString(KeysText());
    const QStringList lines = keys.split(QStringLiteral("\r\n"));
    const QRegularExpression named(QStringLiteral("\\b(?:(?:Ctrl|Shift|Alt)\\+)*(?:F\\d{1,2}|[A-Z])\\b"));
    Cards& w = t.window;
    for (QAction* command : {w.mnuExit, w.mnuDeal, w.mnuDealNumber, w.mnuUndo, w.mnuRedo, w.mnuRedeal, w.mnuMark,
                             w.mnuUndoMark, w.mnuSendHome, w.mnuHint, w.mnuDemo, w.mnuUndoToWinnable,
                             w.mnuHelpHow}) {
        QString caption = command->text().remove(QLatin1Char('&'));
        if (command == t.window.mnuHelpHow)
            caption = QStringLiteral("Help");
        SCOPED_TRACE(caption.toStdString());
        // The label's line, and the lines indented under it: a long label
        // has its text start on the next line.
        const QRegularExpression label(QStringLiteral("^%1:( |$)").arg(QRegularExpression::escape(caption)));
        const QStringList labelled = lines.filter(label);
        ASSERT_EQ(labelled.size(), 1) << "the help has no line for the command";
        qsizetype at = lines.indexOf(labelled.front());
        QString body = labelled.front().mid(caption.size() + 1);
        while (++at < lines.size() && lines[at].startsWith(QLatin1Char(' ')))
            body += lines[at];
        int found = 0;
        for (const QRegularExpressionMatch& key : named.globalMatch(body)) {
            ++found;
            EXPECT_TRUE(command->shortcuts().contains(QKeySequence::fromString(key.captured())))
                << "the help says " << key.captured().toStdString() << " but the key does nothing";
        }
        EXPECT_GT(found, 0) << "the help names no key for the command";
    }
    // The keys that read the table aloud are named as the keys of play
    // are, each at the head of its own line.
    for (QAction* reading : {w.readColumn, w.readTopRow, w.readStatus}) {
        SCOPED_TRACE(reading->text().toStdString());
        ASSERT_EQ(reading->shortcuts().size(), 1);
        const QString key = reading->shortcut().toString();
        EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^%1: ").arg(key))).size(), 1)
            << "the help has no line for " << key.toStdString();
        EXPECT_TRUE(w.actions().contains(reading)) << "the window does not hold the key";
    }
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 73) << "wider than the box: " << line.toStdString();
    EXPECT_TRUE(keys.endsWith(QStringLiteral("\r\n")));
}

} // namespace
} // namespace quorvel::testing
