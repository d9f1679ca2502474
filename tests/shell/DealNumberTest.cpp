#include "shell/DealNumberText.h"
#include "shell/qt/Cards.h"
#include "shell/qt/DealNumberDialog.h"
#include "shell/qt/StatusLine.h"
#include "support/Positions.h"
#include "support/ScriptedRandom.h"
#include "support/UnexpectedBoxes.h"
#include "table/Game.h"
#include "table/NumberedDeal.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

struct Typed {
    const char* text;
    long number;         // 0 when refused
    const char* problem; // the start of what the box says
};

const Typed kTyped[] = {
    {"617", 617, ""},
    {"  617 ", 617, ""},
    {"#617", 617, ""},
    {"1", 1, ""},
    {"1000000", 1000000, ""},
    {"1,000,000", 1000000, ""},
    {"32,000", 32000, ""},
    {"1,000", 1000, ""},
    {"#1,617", 1617, ""},
    {"", 0, "Type the number of a deal."},
    {"   ", 0, "Type the number of a deal."},
    {"#", 0, "Type the number of a deal."},
    {"0", 0, "There is no deal 0."},
    {"1000001", 0, "There is no deal 1000001."},
    {"99999999999999999999", 0, "There is no deal 99999999999999999999."},
    {"-5", 0, "\"-5\" is not a deal number."},
    {"6 17", 0, "\"6 17\" is not a deal number."},
    {"6.5", 0, "\"6.5\" is not a deal number."},
    {"1,,000", 0, "\"1,,000\" is not a deal number."},
    // Commas only where they separate thousands.
    {"1,0000", 0, "\"1,0000\" is not a deal number."},
    {"10,00", 0, "\"10,00\" is not a deal number."},
    {"1000,000", 0, "\"1000,000\" is not a deal number."},
    {"6,17", 0, "\"6,17\" is not a deal number."},
    {"617,", 0, "\"617,\" is not a deal number."},
    {"1,000,001", 0, "There is no deal 1,000,001."},
    // A pasted line break shows as the box shows it, a space.
    {"6\n17", 0, "\"6 17\" is not a deal number."},
    {"6\r\n17", 0, "\"6  17\" is not a deal number."},
    {",617", 0, "\",617\" is not a deal number."},
    {"abc", 0, "\"abc\" is not a deal number."},
};

TEST(DealNumberText, ReadsNumbersAndSaysWhyOthersAreNone)
{
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(::testing::Message() << '"' << t.text << '"');
        const DealNumberReading reading = ReadDealNumber(t.text);
        EXPECT_EQ(reading.number, t.number);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the message may go on after the expected words.
        EXPECT_EQ(reading.problem.rfind(t.problem, 0), 0u) << reading.problem;
        if (t.number == 0) {
            EXPECT_NE(reading.problem.find("from 1 to 1,000,000"), std::string::npos)
                << "a refusal that does not say which numbers are deals: " << reading.problem;
        }
    }
}

// The real window: Ctrl+G asks for a number, a bad one is refused in the box
// with nothing dealt, a good one deals that deal and names it on the status
// line; Redeal replays it, Deal shuffles a deal with no number.
class DealNumberWindow : public ::testing::Test {
protected:
    // Answer sends key presses, so the window has to be active first. A fatal failure here keeps
    // the test body from running.
    void SetUp() override
    {
        window.resize(1024, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Presses key, then answers the box it opens by typing each text in turn
    // and pressing Enter, noting what the box says after each (and handing
    // the box to `after`, when given).
    std::vector<std::string> Answer(QKeyCombination key, const std::vector<QString>& texts, bool cancelLast = false,
                                    const std::function<void(DealNumberDialog&)>& after = {})
    {
        const AnswersBoxes answering;
        std::vector<std::string> said;
        int tries = 0;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<DealNumberDialog*>(QApplication::activeModalWidget());
            if (++tries > 250) {
                answer.stop();
                if (box != nullptr)
                    box->reject();
                return;
            }
            if (box == nullptr)
                return;
            const std::size_t at = said.size();
            if (at == texts.size()) {
                box->reject();
                return;
            }
            box->number->selectAll();
            QTest::keyClicks(box->number, texts[at]);
            if (cancelLast && at + 1 == texts.size())
                QTest::mouseClick(box->cancel, Qt::LeftButton);
            else
                QTest::keyClick(box->number, Qt::Key_Return);
            said.push_back(box->problem->isVisible() ? box->problem->text().toStdString() : "");
            if (after)
                after(*box);
        });
        answer.start();
        QTest::keyClick(window.windowHandle(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
        answer.stop();
        return said;
    }

    Game& game() { return window.game(); }
    std::string Line() { return window.statusLine().Text().toStdString(); }

    // Declared before the window, which is given its address, so that it is built first and
    // destroyed last.
    ScriptedRandom random;
    Cards window{nullptr, nullptr, &random};
};

TEST_F(DealNumberWindow, DealsTheNumberAskedForAndRefusesOthersInTheBox)
{
    const std::string shuffled = Describe(game());
    const std::vector<std::string> said =
        Answer(Qt::CTRL | Qt::Key_G, {QStringLiteral("zero"), QStringLiteral("0"), QStringLiteral("617")});
    ASSERT_EQ(said.size(), 3u) << "the box closed before the third try";
    EXPECT_EQ(said[0].rfind("\"zero\" is not a deal number", 0), 0u) << said[0];
    EXPECT_EQ(said[1].rfind("There is no deal 0", 0), 0u) << said[1];
    EXPECT_EQ(said[2], "");

    const std::array<int, kDeckSize> deck = NumberedDealDeck(617);
    for (int i = 1; i <= kDeckSize; ++i)
        ASSERT_EQ(game().table().Deck(i), deck[i - 1]) << "not deal 617's deck";
    EXPECT_EQ(Describe(game()), Describe(DealtFrom(game()))) << "deal 617 not laid out";
    EXPECT_NE(Describe(game()), shuffled);
    EXPECT_EQ(Line().rfind("Deal 617    Moves: 0", 0), 0u) << Line();

    window.mnuRedeal->trigger();
    EXPECT_EQ(Describe(game()), Describe(DealtFrom(game())));
    for (int i = 1; i <= kDeckSize; ++i)
        ASSERT_EQ(game().table().Deck(i), deck[i - 1]) << "Redeal did not replay deal 617";
    EXPECT_EQ(Line().rfind("Deal 617", 0), 0u) << Line();

    window.mnuDeal->trigger();
    EXPECT_EQ(game().table().DealNumber(), 0);
    EXPECT_EQ(Line().rfind("Moves: 0", 0), 0u) << "a shuffled deal shown with a number: " << Line();
}

// The keyboard stays in the field, so a screen reader hears the refusal
// only as a notification shown with its words as its name; and it keeps
// what it read of an object by its id, so each refusal, even the same one
// again, is an object it has never read.
TEST_F(DealNumberWindow, EachRefusalIsShownAsANewNotificationNamedByItsWords)
{
    struct Heard {
        QAccessible::Id id;
        QAccessible::Role role;
        std::string name;
        std::string shown;
    };
    std::vector<Heard> heard;
    Answer(Qt::CTRL | Qt::Key_G, {QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("0")}, false,
           [&](DealNumberDialog& box) {
               QAccessibleInterface* refusal = QAccessible::queryAccessibleInterface(box.problem);
               ASSERT_NE(refusal, nullptr);
               heard.push_back({QAccessible::uniqueId(refusal), refusal->role(),
                                refusal->text(QAccessible::Name).toStdString(), box.problem->text().toStdString()});
           });
    ASSERT_EQ(heard.size(), 3u) << "the box closed before the third try";
    for (const Heard& h : heard) {
        SCOPED_TRACE(h.shown);
        EXPECT_EQ(h.role, QAccessible::Notification) << "a screen reader reads a label only when it has the focus";
        EXPECT_EQ(h.name, h.shown) << "a screen reader would hear another name than the words shown";
    }
    EXPECT_EQ(heard[0].name.rfind("\"abc\" is not a deal number", 0), 0u) << heard[0].name;
    EXPECT_NE(heard[0].id, heard[1].id) << "the same refusal again would be heard as nothing new";
    EXPECT_NE(heard[1].id, heard[2].id) << "a new refusal would be heard in the old one's words";
}

TEST_F(DealNumberWindow, CancelDealsNothing)
{
    const std::string before = Describe(game());
    const std::vector<std::string> said = Answer(Qt::CTRL | Qt::Key_G, {QStringLiteral("617")}, true);
    ASSERT_EQ(said.size(), 1u) << "no box";
    EXPECT_EQ(Describe(game()), before);
    EXPECT_EQ(game().table().DealNumber(), 0);
}

} // namespace
} // namespace quorvel::testing
