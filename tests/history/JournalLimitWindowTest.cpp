#include "shell/qt/StatusLine.h"
#include "support/JournalRecords.h"
#include "support/Positions.h"
#include "support/TableProblems.h"
#include "support/UnexpectedBoxes.h"
#include "support/WindowFixture.h"
#include "table/Geometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>

namespace quorvel::testing {
namespace {

// 9D goes back and forth between column 1, where it lies on TS, and free
// cell 1; the run 8D 7C 6H on KS goes onto 9C in one right-click, a move of
// four records.
Position Laid() { return Complete(Position::Parse("1: TS 9D | 2: KS 8D 7C 6H | 3: 9C"), 4); }

// The real window with its status line live, played by real right-clicks,
// its journal filled to the limit with moves really made there. Whatever
// the window runs while the apology's box is open (the status line, the
// hint, the speech) must read a journal whose count stands one past its
// last record.
class JournalLimitWindowTest : public WindowFixture {
protected:
    void RightClick(const std::string& card)
    {
        const QPoint at = window->table().mapTo(window.get(), window->table().ToWidget(At(card, {kCardWidth / 2, 8})));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
    }

    // The journal holds `records` records of 9D's trips, the last two made
    // by the real window's right-clicks, and the table is as laid.
    void FillJournal(int records)
    {
        Lay(Laid());
        RightClick("9D");
        RightClick("9D");
        ASSERT_EQ(game().journal().UndoCount(), 2) << "9D did not go to free cell 1 and back";
        RepeatJournalTo(game(), records - 2);
        RightClick("9D");
        RightClick("9D");
        ASSERT_EQ(game().journal().UndoCount(), records);
        ASSERT_EQ(Describe(game()), Describe(Laid()));
    }

    // Answers the apology's box No once it has stood open for a while, so
    // that whatever was queued behind it has run; notes its text and the
    // status line as they were then.
    void AnswerNoWhenOpen()
    {
        answersBoxes.emplace();
        answer.setInterval(50);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || ++ticks < 4)
                return;
            boxText = box->text().toStdString();
            lineWhileOpen = window->statusLine().Text().toStdString();
            answer.stop();
            box->button(QMessageBox::No)->click();
        });
        answer.start();
    }

    std::optional<AnswersBoxes> answersBoxes;
    QTimer answer;
    int ticks = 0;
    std::string boxText;
    std::string lineWhileOpen;
};

TEST_F(JournalLimitWindowTest, AMoveTheJournalCannotHoldEndsInTheApologyAndAWholeTable)
{
    struct Case {
        const char* behaviour;
        int records;      // held before the move
        const char* card; // right-clicked
        const char* movesWhileOpen;
    };
    const Case cases[] = {
        {"a single card on a full journal", JournalStore::kUndoLimit, "9D", "Moves: 32766"},
        {"a run of three, four records, with room for two", JournalStore::kUndoLimit - 2, "8D", "Moves: 32764"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ticks = 0;
        boxText.clear();
        FillJournal(c.records);
        AnswerNoWhenOpen();

        RightClick(c.card);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !answer.isActive(); }, 10000)) << "the apology never opened";
        QCoreApplication::processEvents();

        EXPECT_NE(boxText.find("SUBSCRIPT OUT OF RANGE"), std::string::npos) << boxText;
        // The move was never made, so the line counts only the moves held.
        EXPECT_NE(lineWhileOpen.find(c.movesWhileOpen), std::string::npos) << lineWhileOpen;
        // No forgot the record never written and took back the newest move
        // held: 9D's last trip, back into free cell 1.
        Position after = Laid();
        after.columns[0] = {"TS"};
        after.freeCells[0] = "9D";
        EXPECT_EQ(game().journal().UndoCount(), c.records - 1);
        EXPECT_EQ(Describe(game()), Describe(after));
        EXPECT_EQ(TableProblems(game(), lib()), "");
        EXPECT_EQ(JournalProblems(game()), "");
        EXPECT_NE(window->statusLine().Text().toStdString().find("Moves: " + std::to_string(c.records - 1)),
                  std::string::npos)
            << window->statusLine().Text().toStdString();
    }
}

// The hint's step made by Enter, on a full journal: an easy table whose
// line begins with 8D home, 9D still able to go to a free cell and back.
TEST_F(JournalLimitWindowTest, TheHintsMoveOnAFullJournalEndsInTheApology)
{
    const Position easy = Position::Parse("f: 8 7 9 8 | 1: TS 9D | 2: KC QH JC TH 9C | 3: KH QC JH TC 9H"
                                          " | 4: KD QS JD | 5: KS QD JS | 6: TD 8D");
    Lay(easy);
    RightClick("9D");
    RightClick("9D");
    ASSERT_EQ(game().journal().UndoCount(), 2) << "9D did not go to free cell 1 and back";
    RepeatJournalTo(game(), JournalStore::kUndoLimit);

    // Keys go to the active window only (under an X server without a
    // window manager none is active until asked).
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->table().HintMarks().size() == 2; }, 10000))
        << "the hint marked no move";
    AnswerNoWhenOpen();
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !answer.isActive(); }, 10000)) << "the apology never opened";
    QCoreApplication::processEvents();

    EXPECT_NE(boxText.find("SUBSCRIPT OUT OF RANGE"), std::string::npos) << boxText;
    EXPECT_EQ(game().journal().UndoCount(), JournalStore::kUndoLimit - 1);
    EXPECT_EQ(TableProblems(game(), lib()), "");
    EXPECT_EQ(JournalProblems(game()), "");
}

} // namespace
} // namespace quorvel::testing
