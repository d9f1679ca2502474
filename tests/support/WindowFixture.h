#pragma once

#include "cardlib/CardTable.h"
#include "shell/qt/Cards.h"
#include "shell/qt/HelpAbout.h"
#include "shell/qt/TableWidget.h"
#include "support/Cards.h"
#include "support/TableFixture.h"
#include "table/Game.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quorvel::testing {

// Lays the position on the window's table as a deal lays its cards: nothing
// glides to where it lies.
inline void LayOnWindow(Cards& window, const Position& p)
{
    LayPosition(window.game(), window.cardlib(), p);
    window.table().SettleCards();
}

// How to play is open and active, with the keyboard in its text, where a
// player who clicked into the rules to read them has it.
inline HelpAbout& ReadTheRules(Cards& window)
{
    window.mnuHelpHow->trigger();
    HelpAbout* help = window.helpAbout();
    if (help == nullptr)
        throw std::runtime_error("How to play loaded no window");
    // Offscreen, the help window is made active from the event loop.
    if (!QTest::qWaitFor([help] { return help->isActiveWindow(); }))
        throw std::runtime_error("the help window never became active");
    help->Text1->setFocus();
    return *help;
}

// The real main window, shown and exposed, for tests that drive it with real
// events. Points a test names are in pixels of the table; the window shows
// them zoomed, and each test maps them as its events need.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<Cards>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    Game& game() { return window->game(); }
    CardTable& lib() { return dynamic_cast<CardTable&>(window->cardlib()); }

    void Lay(const Position& p) { LayOnWindow(*window, p); }

    // A point of the named card, offset from its top-left corner.
    QPoint At(const std::string& card, QPoint offset)
    {
        return QPoint(lib().GetCardX(Card(card)), lib().GetCardY(Card(card))) + offset;
    }

    // What the table widget paints, device pixel for device pixel, once the
    // cards that glide have landed.
    QImage WindowPixels()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !lib().Gliding(); }, 5000)) << "a glide never landed";
        QImage pixels = window->table().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(1);
        return pixels;
    }

    std::unique_ptr<Cards> window;
};

} // namespace quorvel::testing
