#pragma once

#include "support/ScriptedWindowSystem.h"
#include "table/WindowSystem.h"

#include <functional>
#include <string>

namespace quorvel::testing {

// The real window's own window system, with the two things a long unattended
// run cannot have taken over: message boxes are answered by the test at once
// (no box is shown, so nothing waits for a player), and every DoEvents, after
// letting Qt's pending events run, hands control to the test, which can send
// the window its next input from inside a running celebration.
//
// The real window system needs the window, and the window needs a window
// system when it is made, so the real one is attached once the window exists;
// until then clearing and sizing are noted and done on attaching.
class SoakWindowSystem final : public WindowSystem {
public:
    std::function<MsgAnswer(const std::string& text, MsgButtons buttons, const std::string& caption)> onMsgBox;
    std::function<void()> onDoEvents;
    // Told before End() throws ProgramEnded.
    std::function<void()> onEnd;

    void Attach(WindowSystem& real)
    {
        real_ = &real;
        if (sizeWanted_)
            real_->SizeToScreen();
        sizeWanted_ = false;
    }

    MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, const std::string& caption) override
    {
        if (onMsgBox)
            return onMsgBox(text, buttons, caption);
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }

    void DoEvents() override
    {
        if (real_ != nullptr)
            real_->DoEvents();
        if (onDoEvents)
            onDoEvents();
    }

    // The next input comes at every DoEvents, so a celebration has no player
    // to pace for: waiting for frames would only spread the same run over
    // more time.
    void WaitForNextFrame() override {}
    std::uint64_t TableChanges() const override { return real_ != nullptr ? real_->TableChanges() : 0; }

    void Cls() override
    {
        if (real_ != nullptr)
            real_->Cls();
    }
    int ScaleWidth() const override { return real_ != nullptr ? real_->ScaleWidth() : 1024; }
    int ScaleHeight() const override { return real_ != nullptr ? real_->ScaleHeight() : 768; }
    int ScaleLeft() const override { return real_ != nullptr ? real_->ScaleLeft() : 0; }
    int ScaleTop() const override { return real_ != nullptr ? real_->ScaleTop() : 0; }
    void SizeToScreen() override
    {
        if (real_ != nullptr)
            real_->SizeToScreen();
        else
            sizeWanted_ = true;
    }
    void End() override
    {
        if (onEnd)
            onEnd();
        throw ProgramEnded{};
    }

private:
    WindowSystem* real_ = nullptr;
    bool sizeWanted_ = false;
};

} // namespace quorvel::testing
