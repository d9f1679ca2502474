#pragma once

#include "shell/qt/Cards.h"
#include "shell/qt/QtWindowSystem.h"
#include "support/ScriptedRandom.h"
#include "support/SoakWindowSystem.h"
#include "support/WindowFixture.h"
#include "table/Game.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvel::testing {

// The real window, shown, active and driven with real keys and clicks, its
// window system watched: message boxes are answered at once and their texts
// kept in boxes. A test that wants to see more of the window system sets
// windows' other hooks in its own SetUp before calling this one.
class AnsweringWindowFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        windows.onMsgBox = [this](const std::string& text, MsgButtons, const std::string&) {
            boxes.push_back(text);
            return MsgAnswer::Ok;
        };
        window = std::make_unique<Cards>(nullptr, &windows, &random);
        real = std::make_unique<QtWindowSystem>(*window, window->surface());
        windows.Attach(*real);
        window->resize(1024, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        real.reset();
    }

    Game& game() { return window->game(); }

    SoakWindowSystem windows;
    ScriptedRandom random;
    std::vector<std::string> boxes;
    std::unique_ptr<QtWindowSystem> real;
    std::unique_ptr<Cards> window;
};

} // namespace quorvel::testing
