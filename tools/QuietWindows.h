#pragma once

// The window system of a benchmark that plays the real Game with no window:
// every box answered OK, no events to let run, a table of a fixed size on
// the card library's own surface.

#include "cardlib/TableSurface.h"
#include "table/WindowSystem.h"

#include <cstdint>
#include <cstdlib>

namespace bench {

class QuietWindowSystem final : public quorvel::WindowSystem {
public:
    QuietWindowSystem(quorvel::TableSurface& surface, int width, int height)
        : surface_(surface)
        , width_(width)
        , height_(height)
    {
    }
    quorvel::MsgAnswer MsgBox(const std::string&, quorvel::MsgButtons, const std::string&) override
    {
        return quorvel::MsgAnswer::Ok;
    }
    void DoEvents() override {}
    void WaitForNextFrame() override {}
    std::uint64_t TableChanges() const override { return surface_.Changes(); }
    void Cls() override { surface_.Clear(); }
    int ScaleWidth() const override { return width_; }
    int ScaleHeight() const override { return height_; }
    void SizeToScreen() override {}
    void End() override { std::exit(0); }

private:
    quorvel::TableSurface& surface_;
    const int width_;
    const int height_;
};

} // namespace bench
