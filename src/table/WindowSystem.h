#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// Everything the game asks of the window system. The Qt shell implements it
// for the real window; tests script it.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // A modal message box with no icon. With Yes/No buttons, Yes is the
    // default. Waits for the answer.
    virtual MsgAnswer MsgBox(const std::string& text, MsgButtons buttons,
                             const std::string& caption = "quorvel") = 0;

    // Lets every pending event of the window run, handlers included.
    virtual void DoEvents() = 0;

    // Lets events run as they arrive until the next tick of a steady frame
    // clock, a few dozen ticks a second. An animation that draws once a tick
    // keeps the same pace on a fast machine and a slow one, and leaves the
    // processor idle in between; a command chosen meanwhile runs at once.
    virtual void WaitForNextFrame() = 0;

    // How many times the table window's picture has changed: anything drawn
    // on it, or its clearing. A picture that never moves need only be drawn
    // again once this has moved on.
    virtual std::uint64_t TableChanges() const = 0;

    // Clears the table window to its background colour.
    virtual void Cls() = 0;

    // The table window's client area, in pixels.
    virtual int ScaleWidth() const = 0;
    virtual int ScaleHeight() const = 0;
    // Where the client area's top-left corner lies on the table: left of and
    // above the table's own corner when the window shows the table in its
    // middle, so these are then negative.
    virtual int ScaleLeft() const { return 0; }
    virtual int ScaleTop() const { return 0; }

    // Sizes the main window to the whole screen at its top-left corner.
    virtual void SizeToScreen() = 0;

    // Ends the program at once, with nothing saved. Does not return in the
    // real program.
    virtual void End() = 0;
};

} // namespace quorvel
