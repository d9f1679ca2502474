/*
 * Takes a maximised main window back to its normal size, once through the window manager and once
 * through Qt, and checks where it lands and how the table is fitted inside it. Both ways run
 * through one loop and the same checks, each on a fresh window. Window state changes arrive
 * asynchronously, so the geometry is read only after waiting for the state to settle.
 */
#include "shell/qt/Cards.h"
#include "shell/qt/TableWidget.h"
#include "shell/qt/TableZoom.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quorvel {
namespace {

// Placement and frames are the window manager's: this runs only on a real
// X server with one (tests/shell/check_restore.sh starts Xvfb and openbox
// for it) and is skipped anywhere else.
bool WindowManagerRuns()
{
    // The platform check comes first, so wmctrl is started only under xcb. When wmctrl can't be
    // started, execute returns a negative code, which also counts as no window manager.
    return QGuiApplication::platformName() == QStringLiteral("xcb")
        && QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-m")}) == 0;
}

struct Restore {
    const char* how;
    std::function<void(Cards&)> restore;
};

TEST(RestoredWindow, UnMaximisedItLiesOnTheScreenSmallerThanItWithTheTableFitted)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "needs an X server with a window manager: tests/shell/check_restore.sh";
    const Restore ways[] = {
        {"the window manager un-maximises it",
         [](Cards& w) {
             // With -i, wmctrl takes the window as a numeric id, hence winId() rather than a
             // title.
             QProcess::execute(QStringLiteral("wmctrl"),
                               {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(w.winId()),
                                QStringLiteral("-b"), QStringLiteral("remove,maximized_vert,maximized_horz")});
         }},
        {"the title bar's button", [](Cards& w) { w.showNormal(); }},
    };
    for (const Restore& way : ways) {
        SCOPED_TRACE(way.how);
        Cards window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        // It starts maximised, its frame on the whole available area.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMaximized() && window.frameGeometry() == available; }))
            << "maximised to " << window.frameGeometry().width() << "x" << window.frameGeometry().height();

        way.restore(window);
        // Waits for the narrower frame as well as the state, since the two can change at different
        // moments.
        const bool restored = QTest::qWaitFor([&] {
            return !window.isMaximized() && window.frameGeometry().width() < available.width();
        });
        ASSERT_TRUE(restored) << "the window stayed maximised";
        QTest::qWait(200); // the frame's extents follow the new size

        const QRect frame = window.frameGeometry();
        const std::string at = std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " at "
            + std::to_string(frame.x()) + "," + std::to_string(frame.y());
        EXPECT_TRUE(available.contains(frame)) << "off the screen: " << at;
        EXPECT_GE(frame.top(), available.top()) << "the title bar is off the screen: " << at;
        // On an available area of 1600x1000, the width must be within 80 of 1200 and the height
        // within 100 of 750.
        EXPECT_NEAR(frame.width(), available.width() * 3 / 4, available.width() / 20) << at;
        EXPECT_NEAR(frame.height(), available.height() * 3 / 4, available.height() / 10) << at;
        EXPECT_LE((frame.center() - available.center()).manhattanLength(), 40) << "not in the middle: " << at;

        // The table follows: it fits the smaller window whole, in its middle.
        const TableWidget& table = window.table();
        EXPECT_DOUBLE_EQ(table.Zoom(), FitZoom(table.size(), 20));
        const QSizeF shown = QSizeF(TableWidth(), TableHeight(20)) * table.Zoom();
        // What is left beyond the table's far edge: a widget 800 wide with its corner at 50 and
        // 700 of table leaves 50, equal margins.
        const qreal right = table.width() - table.Corner().x() - shown.width();
        const qreal bottom = table.height() - table.Corner().y() - shown.height();
        EXPECT_GE(right, -0.5);
        EXPECT_GE(bottom, -0.5);
        EXPECT_LE(std::abs(right - table.Corner().x()), 1.0);
        EXPECT_LE(std::abs(bottom - table.Corner().y()), 1.0);
    }
}

} // namespace
} // namespace quorvel
