/*
 * Checks what becomes of a modal box opened during a test: with nobody to answer it, the test
 * fails quoting the box's words and the box is shut; under an AnswersBoxes, the test's own timer
 * answers it. Opening a box holds up the calling code, so whatever closes it must run from a timer
 * while the box is up. Each test therefore starts a LateCloser first and asks afterwards whether
 * it had to step in.
 */
#include "shell/qt/Cards.h"
#include "shell/qt/QtWindowSystem.h"
#include "support/UnexpectedBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quorvel::testing {
namespace {

// Shuts whatever modal box still stands once a few seconds have passed, so
// that a watcher that misses a box fails these tests instead of hanging
// them.
class LateCloser {
public:
    LateCloser()
    {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            // Only ticks that find a box count, so the 60th closes it, after about 60 x 50 ms = 3
            // s. The count is never reset, hence a new LateCloser for each box.
            if (box == nullptr || ++ticks_ < 60)
                return;
            closed_ = true;
            box->close();
        });
        timer_.start();
    }
    bool Closed() const { return closed_; }

private:
    QTimer timer_;
    int ticks_ = 0;
    bool closed_ = false;
};

class UnexpectedBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    Cards window;
    // Built from window, so it must stay declared after it.
    QtWindowSystem windows{window, window.surface()};
};

struct BoxCase {
    const char* what;
    std::function<void(Cards&, QtWindowSystem&)> open;
    const char* words;
};

const BoxCase kBoxes[] = {
    {"a message box", [](Cards&, QtWindowSystem& w) { w.MsgBox("Nothing to undo", MsgButtons::Ok, "quorvel"); },
     "\"Nothing to undo\" (titled \"quorvel\")"},
    {"a question", [](Cards&, QtWindowSystem& w) { w.MsgBox("Play this deal again?", MsgButtons::YesNo, "Quorvel"); },
     "\"Play this deal again?\" (titled \"Quorvel\")"},
    {"the deal-number box", [](Cards& c, QtWindowSystem&) { c.mnuDealNumber->trigger(); },
     "\"Number of the deal to play, from 1 to 1,000,000:\" (titled \"Quorvel\")"},
};

// Without a watcher each of these would stand open until ctest's timeout.
TEST_F(UnexpectedBox, FailsTheTestAtOnceQuotingItsWordsAndIsClosed)
{
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.what);
        const LateCloser late;
        // Passes only if opening the box raises exactly one non-fatal failure whose message
        // contains the words.
        EXPECT_NONFATAL_FAILURE(c.open(window, windows), c.words);
        EXPECT_FALSE(late.Closed()) << "the box stood open until the test shut it";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(UnexpectedBox, IsLeftToATestThatAnswersItsBoxes)
{
    const AnswersBoxes answering;
    std::string seen;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box not yet visible is left for a later tick.
        if (box == nullptr || !box->isVisible())
            return;
        seen = box->text().toStdString();
        box->accept();
    });
    answer.start();
    const LateCloser late;
    windows.MsgBox("Nothing to undo", MsgButtons::Ok, "quorvel");
    EXPECT_EQ(seen, "Nothing to undo") << "the test's own answer never saw the box";
    EXPECT_FALSE(late.Closed());
}

} // namespace
} // namespace quorvel::testing
