#include "shell/qt/Cards.h"
#include "shell/qt/QtWindowSystem.h"
#include "support/UnexpectedBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace quorvel::testing {
namespace {

struct BoxCase {
    const char* text;
    const char* caption;
};

// The window manager draws the box's title beside an icon and three buttons,
// each about a line and a half of text wide: the box leaves room for them
// all, however short its own text, so the title is never cut to "q…".
TEST(MessageBoxWindow, IsWideEnoughForItsTitle)
{
    const BoxCase cases[] = {
        {"Nothing to undo", "quorvel"},
        {"error2", "quorvel"},
        {"Sorry if your play was spoiled by this error!", "Quorvel Unknown Bug"},
    };
    Cards window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtWindowSystem windows(window, window.surface());
    const AnswersBoxes answering;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.text);
        int width = 0;
        int needed = 0;
        QString title;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            title = box->windowTitle();
            width = box->width();
            needed = box->fontMetrics().horizontalAdvance(title) + 4 * 3 * box->fontMetrics().height() / 2;
            box->accept();
        });
        answer.start();
        windows.MsgBox(c.text, MsgButtons::Ok, c.caption);
        answer.stop();
        EXPECT_EQ(title.toStdString(), c.caption);
        EXPECT_GE(width, needed) << "the title has " << needed << " pixels' worth of frame and gets " << width;
    }
}

} // namespace
} // namespace quorvel::testing
