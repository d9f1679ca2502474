/*
 * Answers the game's window calls through Qt: message boxes and sizing go to the main window,
 * clearing and measurements to the table surface, and both must outlive this object.
 */
#pragma once

#include "table/WindowSystem.h"

#include <chrono>

class QMainWindow;

namespace quorvel {

class TableSurface;

// The window system as the game sees it, on Qt.
class QtWindowSystem final : public WindowSystem {
public:
    QtWindowSystem(QMainWindow& window, TableSurface& surface);

    MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, const std::string& caption) override;
    void DoEvents() override;
    void WaitForNextFrame() override;
    std::uint64_t TableChanges() const override;
    void Cls() override;
    int ScaleWidth() const override;
    int ScaleHeight() const override;
    int ScaleLeft() const override;
    int ScaleTop() const override;
    void SizeToScreen() override;
    [[noreturn]] void End() override;

private:
    QMainWindow& window_;
    TableSurface& surface_;
    // When the latest tick was due; 12 ms of work after it leaves 18 of the 30 ms to wait.
    std::chrono::steady_clock::time_point nextFrame_;
};

} // namespace quorvel
