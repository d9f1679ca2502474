#pragma once

#include "table/WindowSystem.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel::testing {

// Thrown by End() so a test can see that the program would have ended.
struct ProgramEnded {};

// A window system for tests: message boxes answered from a script and
// recorded, DoEvents running whatever the test queues.
class ScriptedWindowSystem final : public WindowSystem {
public:
    struct Shown {
        std::string text;
        MsgButtons buttons;
        std::string caption;
    };

    std::vector<Shown> shown;
    std::deque<MsgAnswer> answers;   // used in order; an OK box needs none
    int width = 1024;
    int height = 700;
    // The client area's corner on the table: negative beside a centred table.
    int left = 0;
    int top = 0;
    int cleared = 0;
    int doEventsCalls = 0;
    int frameWaits = 0;
    bool sizedToScreen = false;
    // Run once per DoEvents call, in order; after the last, DoEvents does nothing.
    std::deque<std::function<void()>> pendingEvents;
    // Called by Cls(), so a fixture can clear its surface too.
    std::function<void()> onCls;
    // Read by TableChanges(), so a fixture can count its surface's changes.
    std::function<std::uint64_t()> tableChanges;

    MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, const std::string& caption) override
    {
        shown.push_back({text, buttons, caption});
        if (buttons == MsgButtons::Ok)
            return MsgAnswer::Ok;
        if (answers.empty())
            throw std::logic_error("unscripted Yes/No box: " + text);
        MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void DoEvents() override
    {
        ++doEventsCalls;
        if (pendingEvents.empty())
            return;
        auto event = std::move(pendingEvents.front());
        pendingEvents.pop_front();
        event();
    }

    // No time passes in a test: the frame comes at once, and the scripted
    // events run only at DoEvents.
    void WaitForNextFrame() override { ++frameWaits; }
    std::uint64_t TableChanges() const override { return tableChanges ? tableChanges() : 0; }

    void Cls() override
    {
        ++cleared;
        if (onCls)
            onCls();
    }

    int ScaleWidth() const override { return width; }
    int ScaleHeight() const override { return height; }
    int ScaleLeft() const override { return left; }
    int ScaleTop() const override { return top; }
    void SizeToScreen() override { sizedToScreen = true; }
    void End() override { throw ProgramEnded{}; }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Shown& s : shown)
            texts.push_back(s.text);
        return texts;
    }
};

} // namespace quorvel::testing
